<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Card</name>
    <message>
        <source>Welcome back</source>
        <translation>Bon retour</translation>
    </message>
    <message>
        <source>You cannot change a word or rejumble it until this round is over. That would be silly!</source>
        <translation>Impossible de changer le mot ou de le remélanger avant la fin de cette manche. Ce serait idiot !</translation>
    </message>
    <message>
        <source>Are you checking to see if I&apos;m awake?</source>
        <translation>Tu vérifies si je suis réveillé ?</translation>
    </message>
    <message>
        <source>You cannot change words while a round is in progress. People would get all confused.</source>
        <translation>Impossible de changer de mot pendant une manche. Tout le monde s’y perdrait.</translation>
    </message>
    <message>
        <source>Don&apos;t be daft!</source>
        <translation>Sois sérieux !</translation>
    </message>
    <message>
        <source>This entry cannot be shown: a word of this game has nine letters, A to Z only. It stays on the list.</source>
        <translation>Cette entrée ne peut pas être montrée : un mot de ce jeu a neuf lettres, de A à Z seulement. Elle reste sur la liste.</translation>
    </message>
    <message>
        <source>That one won&apos;t play!</source>
        <translation>Celui-là ne se joue pas !</translation>
    </message>
    <message>
        <source>No word on the list can be played</source>
        <translation>Aucun mot de la liste n’est jouable</translation>
    </message>
    <message>
        <source>House lists</source>
        <translation>Listes maison</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Change the language between rounds.</source>
        <translation>Change de langue entre deux manches.</translation>
    </message>
    <message>
        <source>Correct a round</source>
        <translation>Corriger une manche</translation>
    </message>
    <message>
        <source>A round is running. Close anyway? This round will not be scored.</source>
        <translation>Une manche est en cours. Fermer quand même ? Cette manche ne sera pas comptée.</translation>
    </message>
    <message>
        <source>Leaving already?</source>
        <translation>Déjà ?</translation>
    </message>
    <message>
        <source>You cannot exit in the middle of a game. Please wait until the round is finished.</source>
        <translation>Impossible de quitter en pleine partie. Attends la fin de la manche.</translation>
    </message>
    <message>
        <source>Ban a Player</source>
        <translation>Bannir un joueur</translation>
    </message>
    <message>
        <source>Un-Ban a Player</source>
        <translation>Lever un bannissement</translation>
    </message>
    <message>
        <source>Click Avatar name to ban</source>
        <translation>Clique un nom pour bannir</translation>
    </message>
    <message>
        <source>Click Avatar name to un-ban</source>
        <translation>Clique un nom pour débannir</translation>
    </message>
    <message>
        <source>There are no words on the list to rate.</source>
        <translation>La liste ne contient aucun mot à évaluer.</translation>
    </message>
    <message>
        <source>Rate the word list</source>
        <translation>Évaluer la liste de mots</translation>
    </message>
    <message>
        <source>Counting words ...</source>
        <translation>Comptage des mots ...</translation>
    </message>
    <message>
        <source>No word lists to count from</source>
        <translation>Aucune liste de mots pour compter</translation>
    </message>
    <message>
        <source>No spell checker to count with</source>
        <translation>Aucun correcteur pour compter</translation>
    </message>
    <message>
        <source>What was possible is told when the round is over</source>
        <translation>Ce qui était possible est dit à la fin de la manche</translation>
    </message>
    <message>
        <source>What was possible is told after a round</source>
        <translation>Ce qui était possible est dit après une manche</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Oups</translation>
    </message>
    <message>
        <source>New Season</source>
        <translation>Nouvelle saison</translation>
    </message>
    <message>
        <source>A season needs a name.</source>
        <translation>Une saison a besoin d’un nom.</translation>
    </message>
    <message>
        <source>No rounds yet</source>
        <translation>Aucune manche pour l’instant</translation>
    </message>
    <message>
        <source>Grabbing answers</source>
        <translation>Relève des réponses</translation>
    </message>
    <message>
        <source>Checking for valid words</source>
        <translation>Vérification des mots</translation>
    </message>
    <message>
        <source>Calculating Scores</source>
        <translation>Calcul des points</translation>
    </message>
    <message>
        <source>Showing Scores</source>
        <translation>Affichage des points</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Select a word for next round ...</source>
        <translation>Choisis un mot pour la manche suivante ...</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Montrer</translation>
    </message>
    <message>
        <source>Checking answers ...</source>
        <translation>Vérification des réponses ...</translation>
    </message>
    <message>
        <source>Please select a new word for the next round first.</source>
        <translation>Choisis d’abord un nouveau mot pour la manche suivante.</translation>
    </message>
    <message>
        <source>Surely you don&apos;t want to use the same word again</source>
        <translation>Tu ne veux quand même pas reprendre le même mot</translation>
    </message>
    <message>
        <source>You need to select a word first then I&apos;ll be happy to show it.</source>
        <translation>Choisis d’abord un mot, et je le montrerai avec plaisir.</translation>
    </message>
    <message>
        <source>What an I supposed to do - guess?</source>
        <translation>Je suis censé faire quoi – deviner ?</translation>
    </message>
    <message>
        <source>The chat is not connected. Start the round anyway?</source>
        <translation>Le chat n’est pas connecté. Lancer la manche quand même ?</translation>
    </message>
    <message>
        <source>Talking to yourself?</source>
        <translation>Tu parles tout seul ?</translation>
    </message>
    <message>
        <source>Counting Down ...</source>
        <translation>Compte à rebours ...</translation>
    </message>
    <message>
        <source>Sending the letters ...</source>
        <translation>Envoi des lettres ...</translation>
    </message>
    <message>
        <source>Slow network: round started late</source>
        <translation>Réseau lent : la manche a commencé en retard</translation>
    </message>
    <message>
        <source>Show Word Again</source>
        <translation>Remontrer</translation>
    </message>
    <message>
        <source>You cannot change the time limit while a round is in progress - people would just get mad at you.</source>
        <translation>Impossible de changer le temps pendant une manche – les joueurs t’en voudraient.</translation>
    </message>
    <message>
        <source>Stop That!!!</source>
        <translation>Arrête ça !!!</translation>
    </message>
    <message>
        <source>Home page and address</source>
        <translation>Site et adresse</translation>
    </message>
    <message>
        <source>Where can players get this program? Said at the first round and by Corvane Page. Leave it empty to say nothing.</source>
        <translation>Où les joueurs peuvent-ils obtenir ce programme ? Dit à la première manche et par « Page Corvane ». Laisse vide pour ne rien dire.</translation>
    </message>
    <message>
        <source>Where may players write about a rejected word? Said with the rules. Leave it empty to say nothing.</source>
        <translation>Où les joueurs peuvent-ils écrire au sujet d’un mot refusé ? Dit avec les règles. Laisse vide pour ne rien dire.</translation>
    </message>
    <message>
        <source>Home page and address kept</source>
        <translation>Site et adresse enregistrés</translation>
    </message>
    <message>
        <source>Corvane Lexitile Version 1.0</source>
        <translation>Corvane Lexitile version 1.0</translation>
    </message>
    <message>
        <source>Minutes allowed </source>
        <translation>Minutes </translation>
    </message>
    <message>
        <source>Rejumble</source>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Random Word</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Delete Word</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Montrer</translation>
    </message>
    <message>
        <source>About Lexitile</source>
        <translation>À propos de Lexitile</translation>
    </message>
    <message>
        <source>This program comes with no warranty of any kind, to the extent permitted by law.</source>
        <translation>Ce programme est fourni sans aucune garantie, dans les limites permises par la loi.</translation>
    </message>
    <message>
        <source>This program requires that you have Microsoft Word installed as it uses that software&apos;s spell checking capability.</source>
        <translation>Ce programme demande que Microsoft Word soit installé, car il utilise son correcteur orthographique.</translation>
    </message>
    <message>
        <source>This program has been tested only in Dreamscape using Windows 98 and Word 2000. There is no guarantee that it will function properly in any other VZones world or withe any other version of Windows or Word.</source>
        <translation>Ce programme n’a été testé que dans Dreamscape avec Windows 98 et Word 2000. Rien ne garantit qu’il fonctionne bien dans un autre monde VZones ou avec une autre version de Windows ou de Word.</translation>
    </message>
    <message>
        <source>These are the jumbled letters of the word for this round.</source>
        <translation>Voici les lettres mélangées du mot de cette manche.</translation>
    </message>
    <message>
        <source>Use this drop down list to select the number minutes players have to submit their words</source>
        <translation>Choisis dans cette liste le nombre de minutes dont disposent les joueurs pour envoyer leurs mots</translation>
    </message>
    <message>
        <source>This is the chosen word for this round</source>
        <translation>Voici le mot choisi pour cette manche</translation>
    </message>
    <message>
        <source>Click as often as you like to rejumble the letters of the chosen word</source>
        <translation>Clique autant que tu veux pour remélanger les lettres du mot choisi</translation>
    </message>
    <message>
        <source>Click to show the word to all the players and start the game.</source>
        <translation>Clique pour montrer le mot à tous les joueurs et lancer la partie.</translation>
    </message>
    <message>
        <source>Click as often as you liske to select a random word form the list</source>
        <translation>Clique autant que tu veux pour tirer un mot au hasard dans la liste</translation>
    </message>
    <message>
        <source>Click to delete the highlighted word from the list</source>
        <translation>Clique pour supprimer de la liste le mot sélectionné</translation>
    </message>
    <message>
        <source>Click to add the word in the box below to the list</source>
        <translation>Clique pour ajouter à la liste le mot de la case ci-dessous</translation>
    </message>
    <message>
        <source>Click any word on this list to select it - or click the &apos;Random Word&apos; button</source>
        <translation>Clique un mot de cette liste pour le choisir – ou clique sur « Au hasard »</translation>
    </message>
    <message>
        <source>These are the player scores for the current round</source>
        <translation>Voici les points des joueurs pour cette manche</translation>
    </message>
    <message>
        <source>These are the player cumulative scores over the rounds played so far</source>
        <translation>Voici les points cumulés des joueurs sur les manches jouées</translation>
    </message>
    <message>
        <source>Click to show the scores for this round</source>
        <translation>Clique pour montrer les points de cette manche</translation>
    </message>
    <message>
        <source>Click to show the scores so far</source>
        <translation>Clique pour montrer les points cumulés</translation>
    </message>
    <message>
        <source>This is the time elapsed since you started the round</source>
        <translation>Voici le temps écoulé depuis le début de la manche</translation>
    </message>
    <message>
        <source>Click to spell check the chosen word</source>
        <translation>Clique pour vérifier l’orthographe du mot choisi</translation>
    </message>
    <message>
        <source>Spell Checking in process...</source>
        <translation>Vérification en cours...</translation>
    </message>
    <message>
        <source>Error launching spell checker utility</source>
        <translation>Impossible de lancer le correcteur</translation>
    </message>
    <message>
        <source>You cannot check words while a round is in progress.</source>
        <translation>Impossible de vérifier des mots pendant une manche.</translation>
    </message>
    <message>
        <source>Too late!</source>
        <translation>Trop tard !</translation>
    </message>
    <message>
        <source>Result of spell check</source>
        <translation>Résultat de la vérification</translation>
    </message>
    <message>
        <source>Do you want to show these results to the players?</source>
        <translation>Montrer ces résultats aux joueurs ?</translation>
    </message>
    <message>
        <source>Results of Spell Checker Test</source>
        <translation>Résultats du test du correcteur</translation>
    </message>
    <message>
        <source>Creating Word List</source>
        <translation>Création de la liste de mots</translation>
    </message>
    <message>
        <source>You cannot mess with the word list while a round is in progress.</source>
        <translation>Pas touche à la liste de mots pendant une manche.</translation>
    </message>
    <message>
        <source>SLAP ON THE WRIST</source>
        <translation>TAPE SUR LES DOIGTS</translation>
    </message>
    <message>
        <source>Restore Default WordList</source>
        <translation>Restaurer la liste par défaut</translation>
    </message>
    <message>
        <source>This will restore the default list of words</source>
        <translation>La liste de mots par défaut sera restaurée :</translation>
    </message>
    <message>
        <source>which will overwrite any words</source>
        <translation>les mots que tu as ajoutés</translation>
    </message>
    <message>
        <source>you have added and restore any</source>
        <translation>disparaîtront et ceux que tu as</translation>
    </message>
    <message>
        <source>you have deleted from the default list.</source>
        <translation>supprimés de la liste par défaut reviendront.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>Tu es sûr de vouloir faire ça ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Please enter a file name</source>
        <translation>Saisis un nom de fichier</translation>
    </message>
    <message>
        <source>A file name would be nice.</source>
        <translation>Un nom de fichier, ce serait bien.</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file?</source>
        <translation>Remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>File already exits.</source>
        <translation>Le fichier existe déjà.</translation>
    </message>
    <message>
        <source>A word list is kept in the game&apos;s own folder, so its name cannot contain &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters. Please choose another name.</source>
        <translation>Une liste de mots est rangée dans le dossier du jeu : son nom ne peut contenir ni « / », ni « \ », ni « .. », ni caractère de contrôle. Choisis un autre nom.</translation>
    </message>
    <message>
        <source>Stay where you are!</source>
        <translation>Reste où tu es !</translation>
    </message>
    <message>
        <source>This is not something you want to do while you have a games in progress - believe me!</source>
        <translation>Ce n’est pas à faire pendant une partie – crois-moi !</translation>
    </message>
    <message>
        <source>Warning, Warning, Warning!!!</source>
        <translation>Attention, attention, attention !!!</translation>
    </message>
    <message>
        <source>Spell check the entire word list?</source>
        <translation>Vérifier toute la liste de mots ?</translation>
    </message>
    <message>
        <source>This procedure will spell check every word on your current wordlist and remove those words rejected by the spell checker.</source>
        <translation>Chaque mot de ta liste actuelle sera vérifié, et les mots refusés par le correcteur seront retirés.</translation>
    </message>
    <message>
        <source>If the word list is very long then this could take some time and it&apos;s not a good idea to do it while you have a game in progress.</source>
        <translation>Si la liste est très longue, cela peut prendre du temps ; mieux vaut ne pas le faire pendant une partie.</translation>
    </message>
    <message>
        <source>You do have the option to spell check your chosen word with the &apos;Check&apos; button and this will be much faster and less disruptive if you are in the middle of a game.</source>
        <translation>Tu peux aussi vérifier seulement le mot choisi avec le bouton « Vérifier » : en pleine partie, c’est bien plus rapide et moins gênant.</translation>
    </message>
    <message>
        <source>If you are planning to spell check the default list of 9000 words note the following please ...</source>
        <translation>Si tu comptes vérifier la liste par défaut de 9000 mots, note ceci ...</translation>
    </message>
    <message>
        <source>    1. The words were all selected from the official Hoyle WordOX dictionary.</source>
        <translation>    1. Tous les mots viennent du dictionnaire officiel Hoyle WordOX.</translation>
    </message>
    <message>
        <source>    2. Despite this your spell checker will reject about one third of them.</source>
        <translation>    2. Malgré cela, ton correcteur en refusera environ un tiers.</translation>
    </message>
    <message>
        <source>    3. This program excludes the parent nine letter word from in-game spell checking.</source>
        <translation>    3. En jeu, ce programme ne vérifie pas le mot de neuf lettres lui-même.</translation>
    </message>
    <message>
        <source>    4. Rejected words will be saved in the file &apos;badspelling.txt&apos; in the same directory as your game.</source>
        <translation>    4. Les mots refusés seront enregistrés dans le fichier « badspelling.txt », dans le dossier de ton jeu.</translation>
    </message>
    <message>
        <source>           You can copy and paste them into Word, run a spell check and add them to your custom dictionary.</source>
        <translation>           Tu peux les copier dans Word, les vérifier et les ajouter à ton dictionnaire personnel.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue ?</source>
        <translation>Tu es sûr de vouloir continuer ?</translation>
    </message>
    <message>
        <source>No words were rejected.</source>
        <translation>Aucun mot n’a été refusé.</translation>
    </message>
    <message>
        <source>Spell check complete</source>
        <translation>Vérification terminée</translation>
    </message>
    <message>
        <source>You cannot add a word while a round is in progress.</source>
        <translation>Impossible d’ajouter un mot pendant une manche.</translation>
    </message>
    <message>
        <source>Keep your eye on the game.</source>
        <translation>Reste concentré sur la partie.</translation>
    </message>
    <message>
        <source>The word does not have nine letters</source>
        <translation>Le mot n’a pas neuf lettres</translation>
    </message>
    <message>
        <source>Can&apos;t you count???</source>
        <translation>Tu ne sais pas compter ???</translation>
    </message>
    <message>
        <source>The word contains invalid characters. Only the letters A-Z are allowed.</source>
        <translation>Le mot contient des caractères non valides. Seules les lettres A à Z sont permises.</translation>
    </message>
    <message>
        <source>That&apos;s not a word!!!</source>
        <translation>Ce n’est pas un mot !!!</translation>
    </message>
    <message>
        <source>The word is already on the list. There&apos;s not much sense in having it twice</source>
        <translation>Le mot est déjà sur la liste. L’avoir deux fois n’a guère de sens</translation>
    </message>
    <message>
        <source>I beat you to it!!!</source>
        <translation>Je t’ai devancé !!!</translation>
    </message>
    <message>
        <source>The spellchecker does not recognise this word. Do you want to add it anyway?</source>
        <translation>Le correcteur ne connaît pas ce mot. L’ajouter quand même ?</translation>
    </message>
    <message>
        <source>Spell Check Error</source>
        <translation>Erreur du correcteur</translation>
    </message>
    <message>
        <source>You cannot delete a word while a round is in progress.</source>
        <translation>Impossible de supprimer un mot pendant une manche.</translation>
    </message>
    <message>
        <source>Naughty naughty</source>
        <translation>Vilain, vilain</translation>
    </message>
    <message>
        <source>No home page set: Options &gt; Home page and address</source>
        <translation>Aucun site défini : Options &gt; Site et adresse</translation>
    </message>
    <message>
        <source>The world did not accept the text</source>
        <translation>Le monde n’a pas accepté le texte</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Manche %1</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 mots</translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation>%1 mot</translation>
    </message>
    <message>
        <source>%1 words, %2 points</source>
        <translation>%1 mots, %2 points</translation>
    </message>
    <message>
        <source>%1 words, %2 point</source>
        <translation>%1 mots, %2 point</translation>
    </message>
    <message>
        <source>%1 word, %2 points</source>
        <translation>%1 mot, %2 points</translation>
    </message>
    <message>
        <source>%1 word, %2 point</source>
        <translation>%1 mot, %2 point</translation>
    </message>
    <message>
        <source>%1 words, %2 points possible</source>
        <translation>%1 mots, %2 points possibles</translation>
    </message>
    <message>
        <source>%1 words, %2 point possible</source>
        <translation>%1 mots, %2 point possible</translation>
    </message>
    <message>
        <source>%1 word, %2 points possible</source>
        <translation>%1 mot, %2 points possibles</translation>
    </message>
    <message>
        <source>%1 word, %2 point possible</source>
        <translation>%1 mot, %2 point possible</translation>
    </message>
    <message>
        <source>Misspelled Words: %1</source>
        <translation>Mots mal orthographiés : %1</translation>
    </message>
    <message>
        <source>Misspelled words found: %1</source>
        <translation>Mots mal orthographiés trouvés : %1</translation>
    </message>
    <message>
        <source>Now playing in %1</source>
        <translation>On joue maintenant en %1</translation>
    </message>
    <message>
        <source>None fits: %1</source>
        <translation>Aucun ne convient : %1</translation>
    </message>
    <message>
        <source>Community server</source>
        <translation>Serveur communautaire</translation>
    </message>
    <message>
        <source>Trying the server...</source>
        <translation>Essai du serveur...</translation>
    </message>
    <message>
        <source>Connected: this card can keep its rounds there.</source>
        <translation>Connecté : cette carte peut y garder ses manches.</translation>
    </message>
    <message>
        <source>Test &amp;connection</source>
        <translation>Tester la &amp;connexion</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte :</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort :</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Base de données :</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utilisateur :</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
    <message>
        <source>&amp;TLS:</source>
        <translation>&amp;TLS :</translation>
    </message>
    <message>
        <source>Fill in the host, the database and the user first.</source>
        <translation>Remplis d’abord l’hôte, la base de données et l’utilisateur.</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Ce soir</translation>
    </message>
    <message>
        <source>This season</source>
        <translation>Cette saison</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>De tous les temps</translation>
    </message>
    <message>
        <source>This season: %1</source>
        <translation>Cette saison : %1</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Animateur</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Monde</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Top score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>Reading the community server...</source>
        <translation>Lecture du serveur communautaire...</translation>
    </message>
    <message>
        <source>Up to date with the community server.</source>
        <translation>À jour avec le serveur communautaire.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Communauté</translation>
    </message>
    <message>
        <source>Password of %1 on the community server %2:</source>
        <translation>Mot de passe de %1 sur le serveur communautaire %2 :</translation>
    </message>
    <message>
        <source>No keyring answers here, so the community server&apos;s password is asked each session.</source>
        <translation>Aucun trousseau ne répond ici : le mot de passe du serveur communautaire est demandé à chaque session.</translation>
    </message>
    <message>
        <source>Community server...</source>
        <translation>Serveur communautaire...</translation>
    </message>
    <message>
        <source>Corvane Lexitile Help</source>
        <translation>Aide de Corvane Lexitile</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d’aide</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Manches</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Best word</source>
        <translation>Meilleur mot</translation>
    </message>
    <message>
        <source>Nine-letter words</source>
        <translation>Mots de neuf lettres</translation>
    </message>
    <message>
        <source>Making the %1 word list from the system&apos;s words...</source>
        <translation>Création de la liste de mots %1 à partir des mots du système...</translation>
    </message>
    <message>
        <source>No %1 word list could be made: the system&apos;s word list has no nine-letter words the dictionary accepts.</source>
        <translation>Impossible de créer la liste de mots %1 : la liste du système n’a aucun mot de neuf lettres accepté par le dictionnaire.</translation>
    </message>
    <message>
        <source>Needs the Debian packages: %1</source>
        <translation>Nécessite les paquets Debian : %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Listes de mots</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Host help</source>
        <translation>Aide de l’animateur</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Avies</source>
        <translation>Avatars</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>Infobulles</translation>
    </message>
    <message>
        <source>Enabled (show text boxes explaining each function on the card)</source>
        <translation>Activées (textes expliquant chaque fonction de la carte)</translation>
    </message>
    <message>
        <source>Disabled (hide text boxes explaining each function on the card)</source>
        <translation>Désactivées (pas de textes explicatifs sur la carte)</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Taille de la carte</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grande</translation>
    </message>
    <message>
        <source>Home page and address...</source>
        <translation>Site et adresse...</translation>
    </message>
    <message>
        <source>Master Avy List</source>
        <translation>Tous les avatars</translation>
    </message>
    <message>
        <source>Banned avatars</source>
        <translation>Avatars bannis</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Spot Prize Result</source>
        <translation>Tirer un lot surprise</translation>
    </message>
    <message>
        <source>Corvane Page</source>
        <translation>Page Corvane</translation>
    </message>
    <message>
        <source>Ban Player [ingnore]</source>
        <translation>Bannir un joueur [ignorer]</translation>
    </message>
    <message>
        <source>Un-Ban Player</source>
        <translation>Débannir un joueur</translation>
    </message>
    <message>
        <source>Show Banned Avatars</source>
        <translation>Montrer les avatars bannis</translation>
    </message>
    <message>
        <source>Clear Banned List</source>
        <translation>Vider la liste des bannis</translation>
    </message>
    <message>
        <source>Show All Players</source>
        <translation>Montrer tous les joueurs</translation>
    </message>
    <message>
        <source>Rating the word list ...</source>
        <translation>Évaluation de la liste ...</translation>
    </message>
    <message>
        <source>Words possible</source>
        <translation>Mots possibles</translation>
    </message>
    <message>
        <source>Any word</source>
        <translation>N’importe quel mot</translation>
    </message>
    <message>
        <source>At least 30 possible words</source>
        <translation>Au moins 30 mots possibles</translation>
    </message>
    <message>
        <source>At most 15 possible words</source>
        <translation>Au plus 15 mots possibles</translation>
    </message>
    <message>
        <source>What was possible</source>
        <translation>Ce qui était possible</translation>
    </message>
    <message>
        <source>Say what was possible after the scores</source>
        <translation>Dire ce qui était possible après les points</translation>
    </message>
    <message>
        <source>The practice players are unavailable: the word list %1 could not be read.</source>
        <translation>Pas de joueurs d’entraînement : la liste de mots %1 est illisible.</translation>
    </message>
    <message>
        <source>Save results page</source>
        <translation>Enregistrer la page des résultats</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Page web (*.html)</translation>
    </message>
    <message>
        <source>Results page saved</source>
        <translation>Page des résultats enregistrée</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Résultats...</translation>
    </message>
    <message>
        <source>Save results page...</source>
        <translation>Enregistrer la page des résultats...</translation>
    </message>
    <message>
        <source>Season leaders</source>
        <translation>En tête de la saison</translation>
    </message>
    <message>
        <source>New season...</source>
        <translation>Nouvelle saison...</translation>
    </message>
    <message>
        <source>Lexitile results</source>
        <translation>Résultats de Lexitile</translation>
    </message>
    <message>
        <source>Tonight&apos;s chart</source>
        <translation>Graphique de ce soir</translation>
    </message>
    <message>
        <source>Round words</source>
        <translation>Mots de la manche</translation>
    </message>
    <message>
        <source>Leaderboards of:</source>
        <translation>Classements de :</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Toutes les langues</translation>
    </message>
    <message>
        <source>Running totals tonight</source>
        <translation>Totaux de ce soir</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Lettre %1</translation>
    </message>
    <message>
        <source>Chosen Word</source>
        <translation>Mot choisi</translation>
    </message>
    <message>
        <source>Chosen word</source>
        <translation>Mot choisi</translation>
    </message>
    <message>
        <source>Minutes allowed</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Scores this round</source>
        <translation>Points de la manche</translation>
    </message>
    <message>
        <source>Scores so far</source>
        <translation>Points cumulés</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Rejected words</source>
        <translation>Mots refusés</translation>
    </message>
    <message>
        <source>Accepted words</source>
        <translation>Mots acceptés</translation>
    </message>
    <message>
        <source>Round:</source>
        <translation>Manche :</translation>
    </message>
    <message>
        <source>Accept from now on</source>
        <translation>Accepter désormais</translation>
    </message>
    <message>
        <source>Refuse from now on</source>
        <translation>Refuser désormais</translation>
    </message>
    <message>
        <source>Take off the house lists</source>
        <translation>Retirer des listes maison</translation>
    </message>
    <message>
        <source>Correct this round</source>
        <translation>Corriger cette manche</translation>
    </message>
    <message>
        <source>Say the correction in the chat</source>
        <translation>Annoncer la correction dans le chat</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>House list</source>
        <translation>Liste maison</translation>
    </message>
    <message>
        <source>Round %1 · %2 · %3%4</source>
        <translation>Manche %1 · %2 · %3%4</translation>
    </message>
    <message>
        <source>Words of the round</source>
        <translation>Mots de la manche</translation>
    </message>
    <message>
        <source>Saved word lists</source>
        <translation>Listes de mots enregistrées</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Save Current Word List</source>
        <translation>Enregistrer la liste actuelle</translation>
    </message>
    <message>
        <source>Open Saved Word List</source>
        <translation>Ouvrir une liste enregistrée</translation>
    </message>
    <message>
        <source>Delete Saved Word List(s)</source>
        <translation>Supprimer des listes enregistrées</translation>
    </message>
    <message>
        <source>No keyring answers here, so the token is not kept: paste it each time.</source>
        <translation>Aucun trousseau ne répond ici : le jeton n’est pas gardé, colle-le à chaque fois.</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>Word to add</source>
        <translation>Mot à ajouter</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Nombre de mots</translation>
    </message>
    <message>
        <source>Restore Default Word List</source>
        <translation>Restaurer la liste par défaut</translation>
    </message>
    <message>
        <source>Test Spell Checker</source>
        <translation>Tester le correcteur</translation>
    </message>
    <message>
        <source>Say &apos;Using American&apos;</source>
        <translation>Dire « Using American »</translation>
    </message>
    <message>
        <source>Say &apos;Using British&apos;</source>
        <translation>Dire « Using British »</translation>
    </message>
    <message>
        <source>Spell check current list and remove rejected words</source>
        <translation>Vérifier la liste et retirer les mots refusés</translation>
    </message>
    <message>
        <source>Practice world</source>
        <translation>Monde d’entraînement</translation>
    </message>
    <message>
        <source>Chat network</source>
        <translation>Réseau de chat</translation>
    </message>
    <message>
        <source>Chat network (IRC)</source>
        <translation>Réseau de chat (IRC)</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Paste the bot&apos;s token first (Discord&apos;s developer portal, Bot page).</source>
        <translation>Colle d’abord le jeton du bot (portail des développeurs de Discord, page Bot).</translation>
    </message>
    <message>
        <source>(choose a channel)</source>
        <translation>(choisis un salon)</translation>
    </message>
    <message>
        <source>usual</source>
        <translation>habituel</translation>
    </message>
    <message>
        <source>No computer players: the players are whoever types below.</source>
        <translation>Pas de joueurs ordinateur : joue qui écrit ci-dessous.</translation>
    </message>
    <message>
        <source>%1 computer players answer each round by ESP.</source>
        <translation>%1 joueurs ordinateur répondent à chaque manche par ESP.</translation>
    </message>
    <message>
        <source>The world client settings could not be saved: </source>
        <translation>Les réglages du monde n’ont pas pu être enregistrés : </translation>
    </message>
    <message>
        <source>in use: %1</source>
        <translation>utilisé : %1</translation>
    </message>
    <message>
        <source>Somebody got there first</source>
        <translation>Quelqu’un a été plus rapide</translation>
    </message>
    <message>
        <source>The nick %1 was taken, so you are %2 on this server. Players must send their words to %2 (/msg %2 words).</source>
        <translation>Le pseudo %1 était pris : sur ce serveur, tu es %2. Les joueurs doivent envoyer leurs mots à %2 (/msg %2 mots).</translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>&amp;World:</source>
        <translation>&amp;Monde :</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>&amp;Computer players:</source>
        <translation>&amp;Joueurs ordinateur :</translation>
    </message>
    <message>
        <source>Computer players</source>
        <translation>Joueurs ordinateur</translation>
    </message>
    <message>
        <source>Host avatar:</source>
        <translation>Avatar de l’animateur :</translation>
    </message>
    <message>
        <source>Host avatar name</source>
        <translation>Nom de l’avatar de l’animateur</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>words to send</source>
        <translation>mots à envoyer</translation>
    </message>
    <message>
        <source>ESP to host</source>
        <translation>ESP à l’animateur</translation>
    </message>
    <message>
        <source>Say in public</source>
        <translation>Dire en public</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>&amp;TLS (encrypted)</source>
        <translation>&amp;TLS (chiffré)</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>Nick</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>Nick in use</source>
        <translation>Pseudo utilisé</translation>
    </message>
    <message>
        <source>&amp;Nick:</source>
        <translation>&amp;Pseudo :</translation>
    </message>
    <message>
        <source>C&amp;hannel:</source>
        <translation>&amp;Salon :</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Salon</translation>
    </message>
    <message>
        <source>only if the server asks for one</source>
        <translation>seulement si le serveur en demande un</translation>
    </message>
    <message>
        <source>Server &amp;password:</source>
        <translation>Mot de passe du ser&amp;veur :</translation>
    </message>
    <message>
        <source>Server password</source>
        <translation>Mot de passe du serveur</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Déconnecter</translation>
    </message>
    <message>
        <source>D&amp;rop waiting lines</source>
        <translation>&amp;Abandonner les lignes en attente</translation>
    </message>
    <message>
        <source>Forget what the host has said that has not gone out yet</source>
        <translation>Oublier ce que l’animateur a dit et qui n’est pas encore parti</translation>
    </message>
    <message>
        <source>Drop waiting lines</source>
        <translation>Abandonner les lignes en attente</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>paste the bot&apos;s token</source>
        <translation>colle le jeton du bot</translation>
    </message>
    <message>
        <source>Bot &amp;token:</source>
        <translation>&amp;Jeton du bot :</translation>
    </message>
    <message>
        <source>Bot token</source>
        <translation>Jeton du bot</translation>
    </message>
    <message>
        <source>Re&amp;connect</source>
        <translation>&amp;Reconnecter</translation>
    </message>
    <message>
        <source>The host avatar&apos;s name cannot be empty or hold a colon.</source>
        <translation>Le nom de l’avatar de l’animateur ne peut être vide ni contenir de deux-points.</translation>
    </message>
    <message>
        <source>Share one season with your community&apos;s other hosts. Every round stays on this computer too; leave the host empty to keep them here only.</source>
        <translation>Partage une saison avec les autres animateurs de ta communauté. Chaque manche reste aussi sur cet ordinateur ; laisse l’hôte vide pour tout garder ici.</translation>
    </message>
    <message>
        <source>Select a word for this round</source>
        <translation>Choisis un mot pour cette manche</translation>
    </message>
    <message>
        <source>Rating stopped; the list is as it was</source>
        <translation>Évaluation arrêtée ; la liste reste telle quelle</translation>
    </message>
    <message>
        <source>The results could not be opened; no seasons are kept.</source>
        <translation>Impossible d’ouvrir les résultats ; aucune saison n’est gardée.</translation>
    </message>
    <message>
        <source>For help, choose File &gt; Help &gt; Host help; the README beside the program says where its files are kept.</source>
        <translation>Pour de l’aide : Fichier &gt; Aide &gt; Aide de l’animateur ; le README à côté du programme dit où ses fichiers sont rangés.</translation>
    </message>
    <message>
        <source>The results could not be opened; there is nothing to show.</source>
        <translation>Impossible d’ouvrir les résultats ; il n’y a rien à montrer.</translation>
    </message>
    <message>
        <source>Loading the %1 dictionary and words...</source>
        <translation>Chargement du dictionnaire et des mots (%1)...</translation>
    </message>
    <message>
        <source>Say &apos;Using new German&apos;</source>
        <translation>Dire « allemand, nouvelle orthographe »</translation>
    </message>
    <message>
        <source>Say &apos;Using classical French&apos;</source>
        <translation>Dire « français classique »</translation>
    </message>
    <message>
        <source>Say &apos;Using Dutch of the Netherlands&apos;</source>
        <translation>Dire « néerlandais des Pays-Bas »</translation>
    </message>
    <message>
        <source>Say &apos;Using Portuguese of Portugal&apos;</source>
        <translation>Dire « portugais du Portugal »</translation>
    </message>
</context>
<context>
    <name>CardLanguageMenu</name>
    <message>
        <source>Card language (from the next start)</source>
        <translation>Langue de la carte (au prochain démarrage)</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Comme le bureau</translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>Lexitile live</source>
        <translation>Lexitile en direct</translation>
    </message>
    <message>
        <source>Waiting for the host</source>
        <translation>En attente de l’animateur</translation>
    </message>
    <message>
        <source>Next round soon</source>
        <translation>Prochaine manche bientôt</translation>
    </message>
    <message>
        <source>Hosted by %1</source>
        <translation>Animé par %1</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Manche %1</translation>
    </message>
    <message>
        <source>Answered: %1</source>
        <translation>Réponses : %1</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>Le temps est écoulé</translation>
    </message>
    <message>
        <source>Scores of the round</source>
        <translation>Points de la manche</translation>
    </message>
    <message>
        <source>Nobody answered</source>
        <translation>Personne n’a répondu</translation>
    </message>
    <message>
        <source>Tonight&apos;s leaders</source>
        <translation>En tête ce soir</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Ce soir</translation>
    </message>
    <message>
        <source>What was possible</source>
        <translation>Ce qui était possible</translation>
    </message>
    <message>
        <source>%1 words, %2 points</source>
        <translation>%1 mots, %2 points</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>Les plus longs</translation>
    </message>
    <message>
        <source>Nobody found these</source>
        <translation>Personne ne les a trouvés</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
</context>
</TS>

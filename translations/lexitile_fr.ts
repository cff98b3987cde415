<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Channel</name>
    <message>
        <source>Correction, round </source>
        <translation>Correction, manche </translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 point</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 point</numerusform>
            <numerusform>%1 points</numerusform>
        </translation>
    </message>
    <message>
        <source> (was %1)</source>
        <translation> (avant : %1)</translation>
    </message>
    <message>
        <source> Round %1 stopped: no scores this time </source>
        <translation> Manche %1 arrêtée : pas de points cette fois </translation>
    </message>
    <message>
        <source> has been banned from the game. All answers from that avatar will be ignored.</source>
        <translation> est banni(e) du jeu. Toutes les réponses de cet avatar seront ignorées.</translation>
    </message>
    <message>
        <source>The following avatars are banned from this game and will be ignored ...</source>
        <translation>Ces avatars sont bannis du jeu et seront ignorés ...</translation>
    </message>
    <message>
        <source>No players are banned.</source>
        <translation>Aucun joueur n&apos;est banni.</translation>
    </message>
    <message>
        <source>The following players have participated in the game so far ...</source>
        <translation>Ces joueurs ont participé jusqu&apos;ici ...</translation>
    </message>
    <message>
        <source>No players have taken part so far.</source>
        <translation>Personne n&apos;a encore participé.</translation>
    </message>
    <message>
        <source> Spot Prize Coming Up </source>
        <translation> Un prix surprise arrive </translation>
    </message>
    <message>
        <source> and the winner is </source>
        <translation> et le gagnant est </translation>
    </message>
    <message>
        <source>Longest after the nine letter word:</source>
        <translation>Les plus longs après le mot de neuf lettres :</translation>
    </message>
    <message>
        <source>Nobody found these ...</source>
        <translation>Personne n&apos;a trouvé ceux-ci ...</translation>
    </message>
    <message>
        <source>%1 found %2% of the points</source>
        <translation>%1 a trouvé %2% des points</translation>
    </message>
    <message>
        <source> %1 word was possible, worth %2 points </source>
        <translation> %1 mot était possible, pour %2 points </translation>
    </message>
    <message numerus="yes">
        <source> %1 words were possible, worth %2 points </source>
        <translation>
            <numerusform> %1 mot était possible, pour %2 points </numerusform>
            <numerusform> %1 mots étaient possibles, pour %2 points </numerusform>
        </translation>
    </message>
    <message>
        <source>No scores this season yet.</source>
        <translation>Pas encore de points cette saison.</translation>
    </message>
    <message>
        <source> Season leaders: %1 </source>
        <translation> En tête de la saison : %1 </translation>
    </message>
    <message>
        <source> in %1 round</source>
        <translation> en %1 manche</translation>
    </message>
    <message numerus="yes">
        <source> in %1 rounds</source>
        <translation>
            <numerusform> en %1 manche</numerusform>
            <numerusform> en %1 manches</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody answered</source>
        <translation>Personne n&apos;a répondu</translation>
    </message>
    <message>
        <source> Ten seconds left </source>
        <translation> Plus que dix secondes </translation>
    </message>
    <message numerus="yes">
        <source> %1 minutes left </source>
        <translation>
            <numerusform> Plus que %1 minute </numerusform>
            <numerusform> Plus que %1 minutes </numerusform>
        </translation>
    </message>
    <message>
        <source> %1 minute left </source>
        <translation> Plus que %1 minute </translation>
    </message>
    <message>
        <source> Round %1 </source>
        <translation> Manche %1 </translation>
    </message>
    <message>
        <source> Time is up </source>
        <translation> Temps écoulé </translation>
    </message>
    <message>
        <source>The following words were rejected because they did not meet the rules ...</source>
        <translation>Ces mots ont été refusés car ils ne respectaient pas les règles ...</translation>
    </message>
    <message>
        <source>The following words were rejected by the spell checker ...</source>
        <translation>Ces mots ont été refusés par le correcteur orthographique ...</translation>
    </message>
    <message>
        <source>The following words were accepted ...</source>
        <translation>Ces mots ont été acceptés ...</translation>
    </message>
    <message>
        <source>This host program may be downloaded from </source>
        <translation>Ce programme d&apos;animation se télécharge ici : </translation>
    </message>
    <message>
        <source>The rules are simple ....</source>
        <translation>Les règles sont simples ....</translation>
    </message>
    <message>
        <source>I will show you the jumbled characters of a nine letter word. You make as many words of three letters or more from these within the time allowed and ESP them to me. Words MUST include the middle letter to be accepted.</source>
        <translation>Je vous montre les lettres mélangées d&apos;un mot de neuf lettres. Formez-en autant de mots de trois lettres ou plus que possible dans le temps imparti et envoyez-les-moi par ESP. Chaque mot DOIT contenir la lettre du milieu pour être accepté.</translation>
    </message>
    <message>
        <source>You may ESP the words individually or as a list with a SPACE between each word. You will get a point for each letter in each accepted word and 20 points if you get the nine letter word.</source>
        <translation>Vous pouvez envoyer les mots un par un ou en liste, séparés par une ESPACE. Chaque lettre d&apos;un mot accepté rapporte un point, et le mot de neuf lettres 20 points.</translation>
    </message>
    <message>
        <source>The spell checker is regional, so if your host is using the US English version then words like &apos;colour&apos; will be rejected. Similiarly if your host is using the UK English version, then &apos;color&apos; will be rejected. If in doubt, ask your host.</source>
        <translation>Le correcteur suit le dictionnaire choisi par votre hôte : une orthographe qu&apos;il ne connaît pas est refusée. En cas de doute, demandez à votre hôte.</translation>
    </message>
    <message>
        <source>All words submitted are verified by the Microsoft Word spell checker, so if you word is rejected, don&apos;t blame me but rather email </source>
        <translation>Tous les mots sont vérifiés par un correcteur orthographique. Si votre mot est refusé, ne m&apos;en voulez pas, écrivez plutôt à </translation>
    </message>
    <message>
        <source> Hosted by %1 </source>
        <translation> Animé par %1 </translation>
    </message>
    <message>
        <source> You have %1 minute </source>
        <translation> Vous avez %1 minute </translation>
    </message>
    <message numerus="yes">
        <source> You have %1 minutes </source>
        <translation>
            <numerusform> Vous avez %1 minute </numerusform>
            <numerusform> Vous avez %1 minutes </numerusform>
        </translation>
    </message>
    <message>
        <source> Time remaining: %1 </source>
        <translation> Temps restant : %1 </translation>
    </message>
    <message>
        <source>The time limit is %1 minute</source>
        <translation>Le temps est de %1 minute</translation>
    </message>
    <message numerus="yes">
        <source>The time limit is %1 minutes</source>
        <translation>
            <numerusform>Le temps est de %1 minute</numerusform>
            <numerusform>Le temps est de %1 minutes</numerusform>
        </translation>
    </message>
    <message>
        <source> The nine letter word was </source>
        <translation> Le mot de neuf lettres était </translation>
    </message>
    <message>
        <source> Scores for Round </source>
        <translation> Points de la manche </translation>
    </message>
    <message>
        <source> Scores after Round </source>
        <translation> Points après la manche </translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>A score line: &quot;12 points Ann Bob&quot;.</extracomment>
        <translation>point</translation>
    </message>
    <message numerus="yes">
        <source>points</source>
        <extracomment>A score line: &quot;12 points Ann Bob&quot;.</extracomment>
        <translation>
            <numerusform>point</numerusform>
            <numerusform>points</numerusform>
        </translation>
    </message>
    <message>
        <source>The following test words which are spelled differently in British and </source>
        <translation>Ces mots de test, qui s&apos;écrivent différemment en anglais britannique et en </translation>
    </message>
    <message>
        <source>American English were submitted to the spell checker ...</source>
        <translation>anglais américain, ont été soumis au correcteur ...</translation>
    </message>
    <message>
        <source> [British] </source>
        <translation> [britannique] </translation>
    </message>
    <message>
        <source> [American] </source>
        <translation> [américain] </translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>accepté</translation>
    </message>
    <message>
        <source> (house list)</source>
        <translation> (liste maison)</translation>
    </message>
    <message>
        <source>I am using an American English spell checker with this game</source>
        <translation>Dans cette partie, j&apos;utilise un correcteur en anglais américain</translation>
    </message>
    <message>
        <source>I am using a British English spell checker with this game</source>
        <translation>Dans cette partie, j&apos;utilise un correcteur en anglais britannique</translation>
    </message>
    <message>
        <source>This host program may be downloaded from Corvane&apos;s Home Page at </source>
        <translation>Ce programme d&apos;animation se télécharge sur la page de Corvane : </translation>
    </message>
    <message numerus="yes">
        <source>Got %1 words for round %2.</source>
        <translation>
            <numerusform>%1 mot reçu pour la manche %2.</numerusform>
            <numerusform>%1 mots reçus pour la manche %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Got 1 word for round %1.</source>
        <translation>1 mot reçu pour la manche %1.</translation>
    </message>
    <message>
        <source>No round is running.</source>
        <translation>Aucune manche en cours.</translation>
    </message>
    <message numerus="yes">
        <source> ... and %1 more</source>
        <translation>
            <numerusform> ... et %1 autre</numerusform>
            <numerusform> ... et %1 autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Not words of the game (abbreviations, names) ...</source>
        <translation>Pas des mots du jeu (abréviations, noms) ...</translation>
    </message>
    <message>
        <source>Send your words privately: /msg %1 your words</source>
        <translation>Envoyez vos mots en privé : /msg %1 vos mots</translation>
    </message>
    <message>
        <source>Send your words with /answer words: your words, or in a direct message to %1</source>
        <translation>Envoyez vos mots avec /réponse mots: vos mots, ou en message privé à %1</translation>
    </message>
    <message>
        <source> %1 are letters of their own here: type them as they are </source>
        <translation> %1 sont des lettres à part entière ici : tapez-les telles quelles </translation>
    </message>
    <message>
        <source> [new] </source>
        <translation> [nouveau] </translation>
    </message>
    <message>
        <source> [old] </source>
        <translation> [ancien] </translation>
    </message>
    <message>
        <source> [right] </source>
        <translation> [correct] </translation>
    </message>
    <message>
        <source> [wrong] </source>
        <translation> [fautif] </translation>
    </message>
    <message>
        <source>These words, spelled one way since the reform and another before it, were submitted to the spell checker ...</source>
        <translation>Ces mots, écrits d'une façon depuis la réforme et d'une autre avant, ont été soumis au correcteur ...</translation>
    </message>
    <message>
        <source>These words and their common misspellings were submitted to the spell checker ...</source>
        <translation>Ces mots et leurs fautes courantes ont été soumis au correcteur ...</translation>
    </message>
    <message>
        <source>I am using a German spell checker of the new spelling with this game</source>
        <translation>J'utilise pour ce jeu un correcteur allemand de la nouvelle orthographe</translation>
    </message>
    <message>
        <source>I am using a French spell checker of the classical spelling with this game</source>
        <translation>J'utilise pour ce jeu un correcteur français de l'orthographe classique</translation>
    </message>
    <message>
        <source>I am using a Dutch spell checker of the Netherlands with this game</source>
        <translation>J'utilise pour ce jeu un correcteur néerlandais des Pays-Bas</translation>
    </message>
    <message>
        <source>I am using a Portuguese spell checker of Portugal with this game</source>
        <translation>J'utilise pour ce jeu un correcteur portugais du Portugal</translation>
    </message>
</context>
<context>
    <name>Discord</name>
    <message>
        <source>Send your words to the host, privately</source>
        <translation>Envoie tes mots à l&apos;hôte, en privé</translation>
    </message>
    <message>
        <source>Your words, with a space between each</source>
        <translation>Tes mots, séparés par une espace</translation>
    </message>
    <message>
        <source>answer</source>
        <extracomment>The slash command&apos;s name: small letters, no blanks, at most 32.</extracomment>
        <translation>réponse</translation>
    </message>
    <message>
        <source>words</source>
        <extracomment>The slash command&apos;s option: small letters, no blanks, at most 32.</extracomment>
        <translation>mots</translation>
    </message>
</context>
<context>
    <name>LiveDialog</name>
    <message>
        <source>Live page</source>
        <translation>Page en direct</translation>
    </message>
    <message>
        <source>Serve the live page</source>
        <translation>Servir la page en direct</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Let other devices on my network open it</source>
        <translation>Laisser les autres appareils de mon réseau l&apos;ouvrir</translation>
    </message>
    <message>
        <source>Anyone on your network who has the address can watch the page (never the answers).</source>
        <translation>Toute personne de votre réseau qui a l&apos;adresse peut voir la page (jamais les réponses).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>For a stream</source>
        <translation>Pour un stream</translation>
    </message>
    <message>
        <source>For a stream:</source>
        <translation>Pour un stream :</translation>
    </message>
    <message>
        <source>The live page is off.</source>
        <translation>La page en direct est arrêtée.</translation>
    </message>
    <message>
        <source>The page cannot be served on port %1: %2</source>
        <translation>La page ne peut pas être servie sur le port %1 : %2</translation>
    </message>
    <message>
        <source>Open this address in a browser, or scan the code:</source>
        <translation>Ouvrez cette adresse dans un navigateur, ou scannez le code :</translation>
    </message>
    <message>
        <source>Starting ...</source>
        <translation>Démarrage ...</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>Live page...</source>
        <translation>Page en direct...</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Card</name>
    <message>
        <source>Welcome back</source>
        <translation>Bentornato</translation>
    </message>
    <message>
        <source>You cannot change a word or rejumble it until this round is over. That would be silly!</source>
        <translation>Non puoi cambiare la parola né rimescolarla finché il turno non è finito. Sarebbe sciocco!</translation>
    </message>
    <message>
        <source>Are you checking to see if I&apos;m awake?</source>
        <translation>Stai controllando se sono sveglio?</translation>
    </message>
    <message>
        <source>You cannot change words while a round is in progress. People would get all confused.</source>
        <translation>Non puoi cambiare parola durante un turno. Si confonderebbero tutti.</translation>
    </message>
    <message>
        <source>Don&apos;t be daft!</source>
        <translation>Non fare lo sciocco!</translation>
    </message>
    <message>
        <source>This entry cannot be shown: a word of this game has nine letters, A to Z only. It stays on the list.</source>
        <translation>Questa voce non si può mostrare: una parola di questo gioco ha nove lettere, solo dalla A alla Z. Resta nella lista.</translation>
    </message>
    <message>
        <source>That one won&apos;t play!</source>
        <translation>Quella non si può giocare!</translation>
    </message>
    <message>
        <source>No word on the list can be played</source>
        <translation>Nessuna parola della lista è giocabile</translation>
    </message>
    <message>
        <source>House lists</source>
        <translation>Liste della casa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Change the language between rounds.</source>
        <translation>Cambia lingua tra un turno e l’altro.</translation>
    </message>
    <message>
        <source>Correct a round</source>
        <translation>Correggi un turno</translation>
    </message>
    <message>
        <source>A round is running. Close anyway? This round will not be scored.</source>
        <translation>C’è un turno in corso. Chiudere comunque? Questo turno non avrà punteggio.</translation>
    </message>
    <message>
        <source>Leaving already?</source>
        <translation>Te ne vai già?</translation>
    </message>
    <message>
        <source>You cannot exit in the middle of a game. Please wait until the round is finished.</source>
        <translation>Non puoi uscire a metà partita. Aspetta la fine del turno.</translation>
    </message>
    <message>
        <source>Ban a Player</source>
        <translation>Escludi un giocatore</translation>
    </message>
    <message>
        <source>Un-Ban a Player</source>
        <translation>Riammetti un giocatore</translation>
    </message>
    <message>
        <source>Click Avatar name to ban</source>
        <translation>Clicca un nome per escludere</translation>
    </message>
    <message>
        <source>Click Avatar name to un-ban</source>
        <translation>Clicca un nome per riammettere</translation>
    </message>
    <message>
        <source>There are no words on the list to rate.</source>
        <translation>Nella lista non ci sono parole da valutare.</translation>
    </message>
    <message>
        <source>Rate the word list</source>
        <translation>Valuta la lista di parole</translation>
    </message>
    <message>
        <source>Counting words ...</source>
        <translation>Conto le parole ...</translation>
    </message>
    <message>
        <source>No word lists to count from</source>
        <translation>Nessuna lista di parole da cui contare</translation>
    </message>
    <message>
        <source>No spell checker to count with</source>
        <translation>Nessun correttore con cui contare</translation>
    </message>
    <message>
        <source>What was possible is told when the round is over</source>
        <translation>Cosa era possibile si dice a fine turno</translation>
    </message>
    <message>
        <source>What was possible is told after a round</source>
        <translation>Cosa era possibile si dice dopo un turno</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Ops</translation>
    </message>
    <message>
        <source>New Season</source>
        <translation>Nuova stagione</translation>
    </message>
    <message>
        <source>A season needs a name.</source>
        <translation>Una stagione ha bisogno di un nome.</translation>
    </message>
    <message>
        <source>No rounds yet</source>
        <translation>Ancora nessun turno</translation>
    </message>
    <message>
        <source>Grabbing answers</source>
        <translation>Raccolgo le risposte</translation>
    </message>
    <message>
        <source>Checking for valid words</source>
        <translation>Controllo le parole valide</translation>
    </message>
    <message>
        <source>Calculating Scores</source>
        <translation>Calcolo i punti</translation>
    </message>
    <message>
        <source>Showing Scores</source>
        <translation>Mostro i punti</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Select a word for next round ...</source>
        <translation>Scegli una parola per il prossimo turno ...</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Checking answers ...</source>
        <translation>Controllo le risposte ...</translation>
    </message>
    <message>
        <source>Please select a new word for the next round first.</source>
        <translation>Scegli prima una nuova parola per il prossimo turno.</translation>
    </message>
    <message>
        <source>Surely you don&apos;t want to use the same word again</source>
        <translation>Non vorrai usare di nuovo la stessa parola</translation>
    </message>
    <message>
        <source>You need to select a word first then I&apos;ll be happy to show it.</source>
        <translation>Scegli prima una parola, poi la mostro volentieri.</translation>
    </message>
    <message>
        <source>What an I supposed to do - guess?</source>
        <translation>E io cosa dovrei fare, indovinare?</translation>
    </message>
    <message>
        <source>The chat is not connected. Start the round anyway?</source>
        <translation>La chat non è collegata. Iniziare comunque il turno?</translation>
    </message>
    <message>
        <source>Talking to yourself?</source>
        <translation>Parli da solo?</translation>
    </message>
    <message>
        <source>Counting Down ...</source>
        <translation>Conto alla rovescia ...</translation>
    </message>
    <message>
        <source>Sending the letters ...</source>
        <translation>Invio le lettere ...</translation>
    </message>
    <message>
        <source>Slow network: round started late</source>
        <translation>Rete lenta: il turno è iniziato in ritardo</translation>
    </message>
    <message>
        <source>Show Word Again</source>
        <translation>Mostra ancora</translation>
    </message>
    <message>
        <source>You cannot change the time limit while a round is in progress - people would just get mad at you.</source>
        <translation>Non puoi cambiare il tempo durante un turno: la gente si arrabbierebbe con te.</translation>
    </message>
    <message>
        <source>Stop That!!!</source>
        <translation>Smettila!!!</translation>
    </message>
    <message>
        <source>Home page and address</source>
        <translation>Sito e indirizzo</translation>
    </message>
    <message>
        <source>Where can players get this program? Said at the first round and by Corvane Page. Leave it empty to say nothing.</source>
        <translation>Dove possono trovare questo programma i giocatori? Si dice al primo turno e con «Pagina Corvane». Lascia vuoto per non dire nulla.</translation>
    </message>
    <message>
        <source>Where may players write about a rejected word? Said with the rules. Leave it empty to say nothing.</source>
        <translation>Dove possono scrivere i giocatori per una parola rifiutata? Si dice con le regole. Lascia vuoto per non dire nulla.</translation>
    </message>
    <message>
        <source>Home page and address kept</source>
        <translation>Sito e indirizzo salvati</translation>
    </message>
    <message>
        <source>Corvane Lexitile Version 1.0</source>
        <translation>Corvane Lexitile versione 1.0</translation>
    </message>
    <message>
        <source>Minutes allowed </source>
        <translation>Minuti </translation>
    </message>
    <message>
        <source>Rejumble</source>
        <translation>Mescola</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>Random Word</source>
        <translation>A caso</translation>
    </message>
    <message>
        <source>Delete Word</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>About Lexitile</source>
        <translation>Informazioni su Lexitile</translation>
    </message>
    <message>
        <source>This program comes with no warranty of any kind, to the extent permitted by law.</source>
        <translation>Questo programma è fornito senza alcuna garanzia, nei limiti consentiti dalla legge.</translation>
    </message>
    <message>
        <source>This program requires that you have Microsoft Word installed as it uses that software&apos;s spell checking capability.</source>
        <translation>Questo programma richiede Microsoft Word installato, perché ne usa il correttore ortografico.</translation>
    </message>
    <message>
        <source>This program has been tested only in Dreamscape using Windows 98 and Word 2000. There is no guarantee that it will function properly in any other VZones world or withe any other version of Windows or Word.</source>
        <translation>Questo programma è stato provato solo in Dreamscape con Windows 98 e Word 2000. Non si garantisce che funzioni bene in un altro mondo VZones o con un’altra versione di Windows o di Word.</translation>
    </message>
    <message>
        <source>These are the jumbled letters of the word for this round.</source>
        <translation>Queste sono le lettere mescolate della parola di questo turno.</translation>
    </message>
    <message>
        <source>Use this drop down list to select the number minutes players have to submit their words</source>
        <translation>Scegli in questo elenco quanti minuti hanno i giocatori per inviare le loro parole</translation>
    </message>
    <message>
        <source>This is the chosen word for this round</source>
        <translation>Questa è la parola scelta per questo turno</translation>
    </message>
    <message>
        <source>Click as often as you like to rejumble the letters of the chosen word</source>
        <translation>Clicca quante volte vuoi per rimescolare le lettere della parola scelta</translation>
    </message>
    <message>
        <source>Click to show the word to all the players and start the game.</source>
        <translation>Clicca per mostrare la parola a tutti i giocatori e iniziare la partita.</translation>
    </message>
    <message>
        <source>Click as often as you liske to select a random word form the list</source>
        <translation>Clicca quante volte vuoi per scegliere una parola a caso dalla lista</translation>
    </message>
    <message>
        <source>Click to delete the highlighted word from the list</source>
        <translation>Clicca per eliminare dalla lista la parola evidenziata</translation>
    </message>
    <message>
        <source>Click to add the word in the box below to the list</source>
        <translation>Clicca per aggiungere alla lista la parola nella casella sotto</translation>
    </message>
    <message>
        <source>Click any word on this list to select it - or click the &apos;Random Word&apos; button</source>
        <translation>Clicca una parola di questa lista per sceglierla, oppure clicca «A caso»</translation>
    </message>
    <message>
        <source>These are the player scores for the current round</source>
        <translation>Questi sono i punti dei giocatori in questo turno</translation>
    </message>
    <message>
        <source>These are the player cumulative scores over the rounds played so far</source>
        <translation>Questi sono i punti totali dei giocatori nei turni giocati finora</translation>
    </message>
    <message>
        <source>Click to show the scores for this round</source>
        <translation>Clicca per mostrare i punti di questo turno</translation>
    </message>
    <message>
        <source>Click to show the scores so far</source>
        <translation>Clicca per mostrare i punti finora</translation>
    </message>
    <message>
        <source>This is the time elapsed since you started the round</source>
        <translation>Questo è il tempo trascorso dall’inizio del turno</translation>
    </message>
    <message>
        <source>Click to spell check the chosen word</source>
        <translation>Clicca per controllare l’ortografia della parola scelta</translation>
    </message>
    <message>
        <source>Spell Checking in process...</source>
        <translation>Controllo ortografico in corso...</translation>
    </message>
    <message>
        <source>Error launching spell checker utility</source>
        <translation>Errore all’avvio del correttore ortografico</translation>
    </message>
    <message>
        <source>You cannot check words while a round is in progress.</source>
        <translation>Non puoi controllare parole durante un turno.</translation>
    </message>
    <message>
        <source>Too late!</source>
        <translation>Troppo tardi!</translation>
    </message>
    <message>
        <source>Result of spell check</source>
        <translation>Risultato del controllo</translation>
    </message>
    <message>
        <source>Do you want to show these results to the players?</source>
        <translation>Vuoi mostrare questi risultati ai giocatori?</translation>
    </message>
    <message>
        <source>Results of Spell Checker Test</source>
        <translation>Risultati della prova del correttore</translation>
    </message>
    <message>
        <source>Creating Word List</source>
        <translation>Creo la lista di parole</translation>
    </message>
    <message>
        <source>You cannot mess with the word list while a round is in progress.</source>
        <translation>Non toccare la lista di parole durante un turno.</translation>
    </message>
    <message>
        <source>SLAP ON THE WRIST</source>
        <translation>BACCHETTATA SULLE DITA</translation>
    </message>
    <message>
        <source>Restore Default WordList</source>
        <translation>Ripristina la lista predefinita</translation>
    </message>
    <message>
        <source>This will restore the default list of words</source>
        <translation>Verrà ripristinata la lista di parole predefinita:</translation>
    </message>
    <message>
        <source>which will overwrite any words</source>
        <translation>si perderanno le parole</translation>
    </message>
    <message>
        <source>you have added and restore any</source>
        <translation>che hai aggiunto e torneranno quelle</translation>
    </message>
    <message>
        <source>you have deleted from the default list.</source>
        <translation>che hai eliminato dalla lista predefinita.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>Vuoi davvero farlo?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Please enter a file name</source>
        <translation>Scrivi un nome di file</translation>
    </message>
    <message>
        <source>A file name would be nice.</source>
        <translation>Un nome di file sarebbe gradito.</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file?</source>
        <translation>Vuoi sovrascrivere il file esistente?</translation>
    </message>
    <message>
        <source>File already exits.</source>
        <translation>Il file esiste già.</translation>
    </message>
    <message>
        <source>A word list is kept in the game&apos;s own folder, so its name cannot contain &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters. Please choose another name.</source>
        <translation>Una lista di parole sta nella cartella del gioco, quindi il suo nome non può contenere «/», «\», «..» né caratteri di controllo. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>Stay where you are!</source>
        <translation>Resta dove sei!</translation>
    </message>
    <message>
        <source>This is not something you want to do while you have a games in progress - believe me!</source>
        <translation>Non è cosa da fare con una partita in corso, credimi!</translation>
    </message>
    <message>
        <source>Warning, Warning, Warning!!!</source>
        <translation>Attenzione, attenzione, attenzione!!!</translation>
    </message>
    <message>
        <source>Spell check the entire word list?</source>
        <translation>Controllare tutta la lista di parole?</translation>
    </message>
    <message>
        <source>This procedure will spell check every word on your current wordlist and remove those words rejected by the spell checker.</source>
        <translation>Ogni parola della lista attuale verrà controllata, e quelle rifiutate dal correttore verranno tolte.</translation>
    </message>
    <message>
        <source>If the word list is very long then this could take some time and it&apos;s not a good idea to do it while you have a game in progress.</source>
        <translation>Se la lista è molto lunga può richiedere un po’ di tempo, e non conviene farlo con una partita in corso.</translation>
    </message>
    <message>
        <source>You do have the option to spell check your chosen word with the &apos;Check&apos; button and this will be much faster and less disruptive if you are in the middle of a game.</source>
        <translation>Puoi anche controllare solo la parola scelta con il pulsante «Controlla»: a metà partita è molto più rapido e disturba meno.</translation>
    </message>
    <message>
        <source>If you are planning to spell check the default list of 9000 words note the following please ...</source>
        <translation>Se vuoi controllare la lista predefinita di 9000 parole, tieni presente quanto segue ...</translation>
    </message>
    <message>
        <source>    1. The words were all selected from the official Hoyle WordOX dictionary.</source>
        <translation>    1. Tutte le parole vengono dal dizionario ufficiale Hoyle WordOX.</translation>
    </message>
    <message>
        <source>    2. Despite this your spell checker will reject about one third of them.</source>
        <translation>    2. Nonostante ciò, il tuo correttore ne rifiuterà circa un terzo.</translation>
    </message>
    <message>
        <source>    3. This program excludes the parent nine letter word from in-game spell checking.</source>
        <translation>    3. Durante il gioco, questo programma non controlla la parola di nove lettere stessa.</translation>
    </message>
    <message>
        <source>    4. Rejected words will be saved in the file &apos;badspelling.txt&apos; in the same directory as your game.</source>
        <translation>    4. Le parole rifiutate verranno salvate nel file «badspelling.txt», nella cartella del tuo gioco.</translation>
    </message>
    <message>
        <source>           You can copy and paste them into Word, run a spell check and add them to your custom dictionary.</source>
        <translation>           Puoi copiarle in Word, controllarle e aggiungerle al tuo dizionario personale.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue ?</source>
        <translation>Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>No words were rejected.</source>
        <translation>Nessuna parola è stata rifiutata.</translation>
    </message>
    <message>
        <source>Spell check complete</source>
        <translation>Controllo completato</translation>
    </message>
    <message>
        <source>You cannot add a word while a round is in progress.</source>
        <translation>Non puoi aggiungere una parola durante un turno.</translation>
    </message>
    <message>
        <source>Keep your eye on the game.</source>
        <translation>Pensa alla partita.</translation>
    </message>
    <message>
        <source>The word does not have nine letters</source>
        <translation>La parola non ha nove lettere</translation>
    </message>
    <message>
        <source>Can&apos;t you count???</source>
        <translation>Non sai contare???</translation>
    </message>
    <message>
        <source>The word contains invalid characters. Only the letters A-Z are allowed.</source>
        <translation>La parola contiene caratteri non validi. Sono ammesse solo le lettere A–Z.</translation>
    </message>
    <message>
        <source>That&apos;s not a word!!!</source>
        <translation>Questa non è una parola!!!</translation>
    </message>
    <message>
        <source>The word is already on the list. There&apos;s not much sense in having it twice</source>
        <translation>La parola è già nella lista. Averla due volte non ha molto senso</translation>
    </message>
    <message>
        <source>I beat you to it!!!</source>
        <translation>Ti ho battuto sul tempo!!!</translation>
    </message>
    <message>
        <source>The spellchecker does not recognise this word. Do you want to add it anyway?</source>
        <translation>Il correttore non riconosce questa parola. Vuoi aggiungerla comunque?</translation>
    </message>
    <message>
        <source>Spell Check Error</source>
        <translation>Errore del correttore</translation>
    </message>
    <message>
        <source>You cannot delete a word while a round is in progress.</source>
        <translation>Non puoi eliminare una parola durante un turno.</translation>
    </message>
    <message>
        <source>Naughty naughty</source>
        <translation>Birichino</translation>
    </message>
    <message>
        <source>No home page set: Options &gt; Home page and address</source>
        <translation>Nessun sito impostato: Opzioni &gt; Sito e indirizzo</translation>
    </message>
    <message>
        <source>The world did not accept the text</source>
        <translation>Il mondo non ha accettato il testo</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Turno %1</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 parole</translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation>%1 parola</translation>
    </message>
    <message>
        <source>%1 words, %2 points</source>
        <translation>%1 parole, %2 punti</translation>
    </message>
    <message>
        <source>%1 words, %2 point</source>
        <translation>%1 parole, %2 punto</translation>
    </message>
    <message>
        <source>%1 word, %2 points</source>
        <translation>%1 parola, %2 punti</translation>
    </message>
    <message>
        <source>%1 word, %2 point</source>
        <translation>%1 parola, %2 punto</translation>
    </message>
    <message>
        <source>%1 words, %2 points possible</source>
        <translation>%1 parole, %2 punti possibili</translation>
    </message>
    <message>
        <source>%1 words, %2 point possible</source>
        <translation>%1 parole, %2 punto possibile</translation>
    </message>
    <message>
        <source>%1 word, %2 points possible</source>
        <translation>%1 parola, %2 punti possibili</translation>
    </message>
    <message>
        <source>%1 word, %2 point possible</source>
        <translation>%1 parola, %2 punto possibile</translation>
    </message>
    <message>
        <source>Misspelled Words: %1</source>
        <translation>Parole sbagliate: %1</translation>
    </message>
    <message>
        <source>Misspelled words found: %1</source>
        <translation>Parole sbagliate trovate: %1</translation>
    </message>
    <message>
        <source>Now playing in %1</source>
        <translation>Ora si gioca in %1</translation>
    </message>
    <message>
        <source>None fits: %1</source>
        <translation>Nessuna va bene: %1</translation>
    </message>
    <message>
        <source>Community server</source>
        <translation>Server della comunità</translation>
    </message>
    <message>
        <source>Trying the server...</source>
        <translation>Provo il server...</translation>
    </message>
    <message>
        <source>Connected: this card can keep its rounds there.</source>
        <translation>Collegato: questa scheda può tenere lì i suoi turni.</translation>
    </message>
    <message>
        <source>Test &amp;connection</source>
        <translation>Prova &amp;connessione</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;orta:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Database:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utente:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;word:</translation>
    </message>
    <message>
        <source>&amp;TLS:</source>
        <translation>&amp;TLS:</translation>
    </message>
    <message>
        <source>Fill in the host, the database and the user first.</source>
        <translation>Compila prima host, database e utente.</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Stasera</translation>
    </message>
    <message>
        <source>This season</source>
        <translation>Questa stagione</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Di sempre</translation>
    </message>
    <message>
        <source>This season: %1</source>
        <translation>Questa stagione: %1</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Conduttore</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Mondo</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Top score</source>
        <translation>Miglior punteggio</translation>
    </message>
    <message>
        <source>Reading the community server...</source>
        <translation>Leggo il server della comunità...</translation>
    </message>
    <message>
        <source>Up to date with the community server.</source>
        <translation>In pari con il server della comunità.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunità</translation>
    </message>
    <message>
        <source>Password of %1 on the community server %2:</source>
        <translation>Password di %1 sul server della comunità %2:</translation>
    </message>
    <message>
        <source>No keyring answers here, so the community server&apos;s password is asked each session.</source>
        <translation>Qui non risponde nessun portachiavi, quindi la password del server della comunità viene chiesta a ogni sessione.</translation>
    </message>
    <message>
        <source>Community server...</source>
        <translation>Server della comunità...</translation>
    </message>
    <message>
        <source>Corvane Lexitile Help</source>
        <translation>Guida di Corvane Lexitile</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo della guida</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Turni</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Best word</source>
        <translation>Parola migliore</translation>
    </message>
    <message>
        <source>Nine-letter words</source>
        <translation>Parole di nove lettere</translation>
    </message>
    <message>
        <source>Making the %1 word list from the system&apos;s words...</source>
        <translation>Creo la lista di parole in %1 dalle parole del sistema...</translation>
    </message>
    <message>
        <source>No %1 word list could be made: the system&apos;s word list has no nine-letter words the dictionary accepts.</source>
        <translation>Impossibile creare la lista in %1: la lista del sistema non ha parole di nove lettere accettate dal dizionario.</translation>
    </message>
    <message>
        <source>Needs the Debian packages: %1</source>
        <translation>Richiede i pacchetti Debian: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Liste di parole</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Host help</source>
        <translation>Guida per il conduttore</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Ortografia</translation>
    </message>
    <message>
        <source>Avies</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Enabled (show text boxes explaining each function on the card)</source>
        <translation>Attivi (testi che spiegano ogni funzione della scheda)</translation>
    </message>
    <message>
        <source>Disabled (hide text boxes explaining each function on the card)</source>
        <translation>Disattivi (nessun testo esplicativo sulla scheda)</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Dimensione della scheda</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classica</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Più grande</translation>
    </message>
    <message>
        <source>Home page and address...</source>
        <translation>Sito e indirizzo...</translation>
    </message>
    <message>
        <source>Master Avy List</source>
        <translation>Tutti gli avatar</translation>
    </message>
    <message>
        <source>Banned avatars</source>
        <translation>Avatar esclusi</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Spot Prize Result</source>
        <translation>Estrai un premio</translation>
    </message>
    <message>
        <source>Corvane Page</source>
        <translation>Pagina Corvane</translation>
    </message>
    <message>
        <source>Ban Player [ingnore]</source>
        <translation>Escludi giocatore [ignora]</translation>
    </message>
    <message>
        <source>Un-Ban Player</source>
        <translation>Riammetti giocatore</translation>
    </message>
    <message>
        <source>Show Banned Avatars</source>
        <translation>Mostra avatar esclusi</translation>
    </message>
    <message>
        <source>Clear Banned List</source>
        <translation>Svuota la lista degli esclusi</translation>
    </message>
    <message>
        <source>Show All Players</source>
        <translation>Mostra tutti i giocatori</translation>
    </message>
    <message>
        <source>Rating the word list ...</source>
        <translation>Valuto la lista ...</translation>
    </message>
    <message>
        <source>Words possible</source>
        <translation>Parole possibili</translation>
    </message>
    <message>
        <source>Any word</source>
        <translation>Qualsiasi parola</translation>
    </message>
    <message>
        <source>At least 30 possible words</source>
        <translation>Almeno 30 parole possibili</translation>
    </message>
    <message>
        <source>At most 15 possible words</source>
        <translation>Al massimo 15 parole possibili</translation>
    </message>
    <message>
        <source>What was possible</source>
        <translation>Cosa era possibile</translation>
    </message>
    <message>
        <source>Say what was possible after the scores</source>
        <translation>Dire cosa era possibile dopo i punti</translation>
    </message>
    <message>
        <source>The practice players are unavailable: the word list %1 could not be read.</source>
        <translation>Niente giocatori di prova: impossibile leggere la lista di parole %1.</translation>
    </message>
    <message>
        <source>Save results page</source>
        <translation>Salva la pagina dei risultati</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Pagina web (*.html)</translation>
    </message>
    <message>
        <source>Results page saved</source>
        <translation>Pagina dei risultati salvata</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Risultati...</translation>
    </message>
    <message>
        <source>Save results page...</source>
        <translation>Salva la pagina dei risultati...</translation>
    </message>
    <message>
        <source>Season leaders</source>
        <translation>Primi della stagione</translation>
    </message>
    <message>
        <source>New season...</source>
        <translation>Nuova stagione...</translation>
    </message>
    <message>
        <source>Lexitile results</source>
        <translation>Risultati di Lexitile</translation>
    </message>
    <message>
        <source>Tonight&apos;s chart</source>
        <translation>Grafico di stasera</translation>
    </message>
    <message>
        <source>Round words</source>
        <translation>Parole del turno</translation>
    </message>
    <message>
        <source>Leaderboards of:</source>
        <translation>Classifiche di:</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Tutte le lingue</translation>
    </message>
    <message>
        <source>Running totals tonight</source>
        <translation>Totali di stasera</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Lettera %1</translation>
    </message>
    <message>
        <source>Chosen Word</source>
        <translation>Parola scelta</translation>
    </message>
    <message>
        <source>Chosen word</source>
        <translation>Parola scelta</translation>
    </message>
    <message>
        <source>Minutes allowed</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>Scores this round</source>
        <translation>Punti del turno</translation>
    </message>
    <message>
        <source>Scores so far</source>
        <translation>Punti finora</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Rejected words</source>
        <translation>Parole rifiutate</translation>
    </message>
    <message>
        <source>Accepted words</source>
        <translation>Parole accettate</translation>
    </message>
    <message>
        <source>Round:</source>
        <translation>Turno:</translation>
    </message>
    <message>
        <source>Accept from now on</source>
        <translation>Accetta d’ora in poi</translation>
    </message>
    <message>
        <source>Refuse from now on</source>
        <translation>Rifiuta d’ora in poi</translation>
    </message>
    <message>
        <source>Take off the house lists</source>
        <translation>Togli dalle liste della casa</translation>
    </message>
    <message>
        <source>Correct this round</source>
        <translation>Correggi questo turno</translation>
    </message>
    <message>
        <source>Say the correction in the chat</source>
        <translation>Annuncia la correzione in chat</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdetto</translation>
    </message>
    <message>
        <source>House list</source>
        <translation>Lista della casa</translation>
    </message>
    <message>
        <source>Round %1 · %2 · %3%4</source>
        <translation>Turno %1 · %2 · %3%4</translation>
    </message>
    <message>
        <source>Words of the round</source>
        <translation>Parole del turno</translation>
    </message>
    <message>
        <source>Saved word lists</source>
        <translation>Liste di parole salvate</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Save Current Word List</source>
        <translation>Salva la lista attuale</translation>
    </message>
    <message>
        <source>Open Saved Word List</source>
        <translation>Apri una lista salvata</translation>
    </message>
    <message>
        <source>Delete Saved Word List(s)</source>
        <translation>Elimina liste salvate</translation>
    </message>
    <message>
        <source>No keyring answers here, so the token is not kept: paste it each time.</source>
        <translation>Qui non risponde nessun portachiavi, quindi il token non viene tenuto: incollalo ogni volta.</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista di parole</translation>
    </message>
    <message>
        <source>Word to add</source>
        <translation>Parola da aggiungere</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Numero di parole</translation>
    </message>
    <message>
        <source>Restore Default Word List</source>
        <translation>Ripristina la lista predefinita</translation>
    </message>
    <message>
        <source>Test Spell Checker</source>
        <translation>Prova il correttore</translation>
    </message>
    <message>
        <source>Say &apos;Using American&apos;</source>
        <translation>Di’ «Using American»</translation>
    </message>
    <message>
        <source>Say &apos;Using British&apos;</source>
        <translation>Di’ «Using British»</translation>
    </message>
    <message>
        <source>Spell check current list and remove rejected words</source>
        <translation>Controlla la lista e togli le parole rifiutate</translation>
    </message>
    <message>
        <source>Practice world</source>
        <translation>Mondo di prova</translation>
    </message>
    <message>
        <source>Chat network</source>
        <translation>Rete di chat</translation>
    </message>
    <message>
        <source>Chat network (IRC)</source>
        <translation>Rete di chat (IRC)</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Paste the bot&apos;s token first (Discord&apos;s developer portal, Bot page).</source>
        <translation>Incolla prima il token del bot (portale sviluppatori di Discord, pagina Bot).</translation>
    </message>
    <message>
        <source>(choose a channel)</source>
        <translation>(scegli un canale)</translation>
    </message>
    <message>
        <source>usual</source>
        <translation>solita</translation>
    </message>
    <message>
        <source>No computer players: the players are whoever types below.</source>
        <translation>Nessun giocatore del computer: gioca chi scrive qui sotto.</translation>
    </message>
    <message>
        <source>%1 computer players answer each round by ESP.</source>
        <translation>%1 giocatori del computer rispondono a ogni turno via ESP.</translation>
    </message>
    <message>
        <source>The world client settings could not be saved: </source>
        <translation>Impossibile salvare le impostazioni del mondo: </translation>
    </message>
    <message>
        <source>in use: %1</source>
        <translation>in uso: %1</translation>
    </message>
    <message>
        <source>Somebody got there first</source>
        <translation>Qualcuno è arrivato prima</translation>
    </message>
    <message>
        <source>The nick %1 was taken, so you are %2 on this server. Players must send their words to %2 (/msg %2 words).</source>
        <translation>Il nick %1 era occupato, quindi su questo server sei %2. I giocatori devono mandare le parole a %2 (/msg %2 parole).</translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation>Stato della connessione</translation>
    </message>
    <message>
        <source>&amp;World:</source>
        <translation>&amp;Mondo:</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>&amp;Computer players:</source>
        <translation>&amp;Giocatori del computer:</translation>
    </message>
    <message>
        <source>Computer players</source>
        <translation>Giocatori del computer</translation>
    </message>
    <message>
        <source>Host avatar:</source>
        <translation>Avatar del conduttore:</translation>
    </message>
    <message>
        <source>Host avatar name</source>
        <translation>Nome dell’avatar del conduttore</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nome del giocatore</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>words to send</source>
        <translation>parole da inviare</translation>
    </message>
    <message>
        <source>ESP to host</source>
        <translation>ESP al conduttore</translation>
    </message>
    <message>
        <source>Say in public</source>
        <translation>Di’ in pubblico</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>&amp;TLS (encrypted)</source>
        <translation>&amp;TLS (cifrato)</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>Nick</source>
        <translation>Nick</translation>
    </message>
    <message>
        <source>Nick in use</source>
        <translation>Nick in uso</translation>
    </message>
    <message>
        <source>&amp;Nick:</source>
        <translation>&amp;Nick:</translation>
    </message>
    <message>
        <source>C&amp;hannel:</source>
        <translation>C&amp;anale:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>only if the server asks for one</source>
        <translation>solo se il server la chiede</translation>
    </message>
    <message>
        <source>Server &amp;password:</source>
        <translation>&amp;Password del server:</translation>
    </message>
    <message>
        <source>Server password</source>
        <translation>Password del server</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Collega</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Scollega</translation>
    </message>
    <message>
        <source>D&amp;rop waiting lines</source>
        <translation>Scarta le &amp;righe in attesa</translation>
    </message>
    <message>
        <source>Forget what the host has said that has not gone out yet</source>
        <translation>Dimentica ciò che il conduttore ha detto e non è ancora uscito</translation>
    </message>
    <message>
        <source>Drop waiting lines</source>
        <translation>Scarta le righe in attesa</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>paste the bot&apos;s token</source>
        <translation>incolla il token del bot</translation>
    </message>
    <message>
        <source>Bot &amp;token:</source>
        <translation>&amp;Token del bot:</translation>
    </message>
    <message>
        <source>Bot token</source>
        <translation>Token del bot</translation>
    </message>
    <message>
        <source>Re&amp;connect</source>
        <translation>&amp;Ricollega</translation>
    </message>
    <message>
        <source>The host avatar&apos;s name cannot be empty or hold a colon.</source>
        <translation>Il nome dell’avatar del conduttore non può essere vuoto né contenere due punti.</translation>
    </message>
    <message>
        <source>Share one season with your community&apos;s other hosts. Every round stays on this computer too; leave the host empty to keep them here only.</source>
        <translation>Condividi una stagione con gli altri conduttori della tua comunità. Ogni turno resta anche su questo computer; lascia vuoto l’host per tenerli solo qui.</translation>
    </message>
    <message>
        <source>Select a word for this round</source>
        <translation>Scegli una parola per questo turno</translation>
    </message>
    <message>
        <source>Rating stopped; the list is as it was</source>
        <translation>Valutazione interrotta; la lista resta com’era</translation>
    </message>
    <message>
        <source>The results could not be opened; no seasons are kept.</source>
        <translation>Impossibile aprire i risultati; nessuna stagione viene tenuta.</translation>
    </message>
    <message>
        <source>For help, choose File &gt; Help &gt; Host help; the README beside the program says where its files are kept.</source>
        <translation>Per aiuto scegli File &gt; Guida &gt; Guida per il conduttore; il README accanto al programma dice dove sono i suoi file.</translation>
    </message>
    <message>
        <source>The results could not be opened; there is nothing to show.</source>
        <translation>Impossibile aprire i risultati; non c’è niente da mostrare.</translation>
    </message>
    <message>
        <source>Loading the %1 dictionary and words...</source>
        <translation>Caricamento del dizionario e delle parole (%1)...</translation>
    </message>
    <message>
        <source>Say &apos;Using new German&apos;</source>
        <translation>Dire «tedesco, nuova ortografia»</translation>
    </message>
    <message>
        <source>Say &apos;Using classical French&apos;</source>
        <translation>Dire «francese classico»</translation>
    </message>
    <message>
        <source>Say &apos;Using Dutch of the Netherlands&apos;</source>
        <translation>Dire «olandese dei Paesi Bassi»</translation>
    </message>
    <message>
        <source>Say &apos;Using Portuguese of Portugal&apos;</source>
        <translation>Dire «portoghese del Portogallo»</translation>
    </message>
</context>
<context>
    <name>CardLanguageMenu</name>
    <message>
        <source>Card language (from the next start)</source>
        <translation>Lingua della scheda (dal prossimo avvio)</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Come il desktop</translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>Lexitile live</source>
        <translation>Lexitile dal vivo</translation>
    </message>
    <message>
        <source>Waiting for the host</source>
        <translation>In attesa del conduttore</translation>
    </message>
    <message>
        <source>Next round soon</source>
        <translation>Tra poco il prossimo turno</translation>
    </message>
    <message>
        <source>Hosted by %1</source>
        <translation>Conduce %1</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Turno %1</translation>
    </message>
    <message>
        <source>Answered: %1</source>
        <translation>Risposte: %1</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>Tempo scaduto</translation>
    </message>
    <message>
        <source>Scores of the round</source>
        <translation>Punti del turno</translation>
    </message>
    <message>
        <source>Nobody answered</source>
        <translation>Nessuno ha risposto</translation>
    </message>
    <message>
        <source>Tonight&apos;s leaders</source>
        <translation>I primi di stasera</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Stasera</translation>
    </message>
    <message>
        <source>What was possible</source>
        <translation>Cosa era possibile</translation>
    </message>
    <message>
        <source>%1 words, %2 points</source>
        <translation>%1 parole, %2 punti</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>Le più lunghe</translation>
    </message>
    <message>
        <source>Nobody found these</source>
        <translation>Queste non le ha trovate nessuno</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altre %1</translation>
    </message>
</context>
</TS>

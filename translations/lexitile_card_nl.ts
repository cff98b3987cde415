<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Card</name>
    <message>
        <source>Welcome back</source>
        <translation>Welkom terug</translation>
    </message>
    <message>
        <source>You cannot change a word or rejumble it until this round is over. That would be silly!</source>
        <translation>Je kunt het woord niet wisselen of opnieuw husselen tot deze ronde voorbij is. Dat zou raar zijn!</translation>
    </message>
    <message>
        <source>Are you checking to see if I&apos;m awake?</source>
        <translation>Kijk je of ik nog wakker ben?</translation>
    </message>
    <message>
        <source>You cannot change words while a round is in progress. People would get all confused.</source>
        <translation>Tijdens een ronde kun je geen woorden wisselen. Dan raakt iedereen in de war.</translation>
    </message>
    <message>
        <source>Don&apos;t be daft!</source>
        <translation>Doe niet zo gek!</translation>
    </message>
    <message>
        <source>This entry cannot be shown: a word of this game has nine letters, A to Z only. It stays on the list.</source>
        <translation>Deze regel kan niet getoond worden: een woord in dit spel heeft negen letters, alleen A tot Z. Hij blijft op de lijst.</translation>
    </message>
    <message>
        <source>That one won&apos;t play!</source>
        <translation>Die is niet speelbaar!</translation>
    </message>
    <message>
        <source>No word on the list can be played</source>
        <translation>Geen woord op de lijst is speelbaar</translation>
    </message>
    <message>
        <source>House lists</source>
        <translation>Huislijsten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Change the language between rounds.</source>
        <translation>Wissel de taal tussen de rondes.</translation>
    </message>
    <message>
        <source>Correct a round</source>
        <translation>Ronde corrigeren</translation>
    </message>
    <message>
        <source>A round is running. Close anyway? This round will not be scored.</source>
        <translation>Er loopt een ronde. Toch sluiten? Deze ronde telt dan niet.</translation>
    </message>
    <message>
        <source>Leaving already?</source>
        <translation>Nu al weg?</translation>
    </message>
    <message>
        <source>You cannot exit in the middle of a game. Please wait until the round is finished.</source>
        <translation>Midden in een spel kun je niet stoppen. Wacht tot de ronde voorbij is.</translation>
    </message>
    <message>
        <source>Ban a Player</source>
        <translation>Speler weren</translation>
    </message>
    <message>
        <source>Un-Ban a Player</source>
        <translation>Speler weer toelaten</translation>
    </message>
    <message>
        <source>Click Avatar name to ban</source>
        <translation>Klik een naam om te weren</translation>
    </message>
    <message>
        <source>Click Avatar name to un-ban</source>
        <translation>Klik een naam om toe te laten</translation>
    </message>
    <message>
        <source>There are no words on the list to rate.</source>
        <translation>Er staan geen woorden op de lijst om te beoordelen.</translation>
    </message>
    <message>
        <source>Rate the word list</source>
        <translation>Woordenlijst beoordelen</translation>
    </message>
    <message>
        <source>Counting words ...</source>
        <translation>Woorden tellen ...</translation>
    </message>
    <message>
        <source>No word lists to count from</source>
        <translation>Geen woordenlijsten om mee te tellen</translation>
    </message>
    <message>
        <source>No spell checker to count with</source>
        <translation>Geen spellingcontrole om mee te tellen</translation>
    </message>
    <message>
        <source>What was possible is told when the round is over</source>
        <translation>Wat mogelijk was, komt na de ronde</translation>
    </message>
    <message>
        <source>What was possible is told after a round</source>
        <translation>Wat mogelijk was, komt na een ronde</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Oeps</translation>
    </message>
    <message>
        <source>New Season</source>
        <translation>Nieuw seizoen</translation>
    </message>
    <message>
        <source>A season needs a name.</source>
        <translation>Een seizoen heeft een naam nodig.</translation>
    </message>
    <message>
        <source>No rounds yet</source>
        <translation>Nog geen rondes</translation>
    </message>
    <message>
        <source>Grabbing answers</source>
        <translation>Antwoorden ophalen</translation>
    </message>
    <message>
        <source>Checking for valid words</source>
        <translation>Geldige woorden controleren</translation>
    </message>
    <message>
        <source>Calculating Scores</source>
        <translation>Punten berekenen</translation>
    </message>
    <message>
        <source>Showing Scores</source>
        <translation>Punten tonen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Select a word for next round ...</source>
        <translation>Kies een woord voor de volgende ronde ...</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Checking answers ...</source>
        <translation>Antwoorden controleren ...</translation>
    </message>
    <message>
        <source>Please select a new word for the next round first.</source>
        <translation>Kies eerst een nieuw woord voor de volgende ronde.</translation>
    </message>
    <message>
        <source>Surely you don&apos;t want to use the same word again</source>
        <translation>Je wilt toch niet hetzelfde woord nog eens</translation>
    </message>
    <message>
        <source>You need to select a word first then I&apos;ll be happy to show it.</source>
        <translation>Kies eerst een woord, dan toon ik het graag.</translation>
    </message>
    <message>
        <source>What an I supposed to do - guess?</source>
        <translation>Wat moet ik doen – raden?</translation>
    </message>
    <message>
        <source>The chat is not connected. Start the round anyway?</source>
        <translation>De chat is niet verbonden. De ronde toch starten?</translation>
    </message>
    <message>
        <source>Talking to yourself?</source>
        <translation>Praat je tegen jezelf?</translation>
    </message>
    <message>
        <source>Counting Down ...</source>
        <translation>Aftellen ...</translation>
    </message>
    <message>
        <source>Sending the letters ...</source>
        <translation>Letters versturen ...</translation>
    </message>
    <message>
        <source>Slow network: round started late</source>
        <translation>Traag netwerk: ronde begon te laat</translation>
    </message>
    <message>
        <source>Show Word Again</source>
        <translation>Nog eens tonen</translation>
    </message>
    <message>
        <source>You cannot change the time limit while a round is in progress - people would just get mad at you.</source>
        <translation>Tijdens een ronde kun je de tijd niet veranderen – de spelers zouden boos worden.</translation>
    </message>
    <message>
        <source>Stop That!!!</source>
        <translation>Hou op!!!</translation>
    </message>
    <message>
        <source>Home page and address</source>
        <translation>Website en adres</translation>
    </message>
    <message>
        <source>Where can players get this program? Said at the first round and by Corvane Page. Leave it empty to say nothing.</source>
        <translation>Waar kunnen spelers dit programma krijgen? Wordt gezegd bij de eerste ronde en met ‘Corvane-pagina’. Laat leeg om niets te zeggen.</translation>
    </message>
    <message>
        <source>Where may players write about a rejected word? Said with the rules. Leave it empty to say nothing.</source>
        <translation>Waar kunnen spelers schrijven over een afgewezen woord? Wordt gezegd met de regels. Laat leeg om niets te zeggen.</translation>
    </message>
    <message>
        <source>Home page and address kept</source>
        <translation>Website en adres bewaard</translation>
    </message>
    <message>
        <source>Corvane Lexitile Version 1.0</source>
        <translation>Corvane Lexitile versie 1.0</translation>
    </message>
    <message>
        <source>Minutes allowed </source>
        <translation>Minuten </translation>
    </message>
    <message>
        <source>Rejumble</source>
        <translation>Husselen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Random Word</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Delete Word</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>About Lexitile</source>
        <translation>Over Lexitile</translation>
    </message>
    <message>
        <source>This program comes with no warranty of any kind, to the extent permitted by law.</source>
        <translation>Dit programma komt zonder enige garantie, voor zover de wet dat toestaat.</translation>
    </message>
    <message>
        <source>This program requires that you have Microsoft Word installed as it uses that software&apos;s spell checking capability.</source>
        <translation>Dit programma vraagt een geïnstalleerd Microsoft Word, omdat het de spellingcontrole daarvan gebruikt.</translation>
    </message>
    <message>
        <source>This program has been tested only in Dreamscape using Windows 98 and Word 2000. There is no guarantee that it will function properly in any other VZones world or withe any other version of Windows or Word.</source>
        <translation>Dit programma is alleen getest in Dreamscape met Windows 98 en Word 2000. Er is geen garantie dat het goed werkt in een andere VZones-wereld of met een andere versie van Windows of Word.</translation>
    </message>
    <message>
        <source>These are the jumbled letters of the word for this round.</source>
        <translation>Dit zijn de gehusselde letters van het woord van deze ronde.</translation>
    </message>
    <message>
        <source>Use this drop down list to select the number minutes players have to submit their words</source>
        <translation>Kies in deze lijst hoeveel minuten de spelers hebben om hun woorden in te sturen</translation>
    </message>
    <message>
        <source>This is the chosen word for this round</source>
        <translation>Dit is het gekozen woord van deze ronde</translation>
    </message>
    <message>
        <source>Click as often as you like to rejumble the letters of the chosen word</source>
        <translation>Klik zo vaak je wilt om de letters van het gekozen woord opnieuw te husselen</translation>
    </message>
    <message>
        <source>Click to show the word to all the players and start the game.</source>
        <translation>Klik om het woord aan alle spelers te tonen en het spel te starten.</translation>
    </message>
    <message>
        <source>Click as often as you liske to select a random word form the list</source>
        <translation>Klik zo vaak je wilt om een willekeurig woord uit de lijst te kiezen</translation>
    </message>
    <message>
        <source>Click to delete the highlighted word from the list</source>
        <translation>Klik om het gemarkeerde woord uit de lijst te wissen</translation>
    </message>
    <message>
        <source>Click to add the word in the box below to the list</source>
        <translation>Klik om het woord in het vak hieronder aan de lijst toe te voegen</translation>
    </message>
    <message>
        <source>Click any word on this list to select it - or click the &apos;Random Word&apos; button</source>
        <translation>Klik een woord op deze lijst om het te kiezen – of klik op ‘Willekeurig’</translation>
    </message>
    <message>
        <source>These are the player scores for the current round</source>
        <translation>Dit zijn de punten van de spelers in deze ronde</translation>
    </message>
    <message>
        <source>These are the player cumulative scores over the rounds played so far</source>
        <translation>Dit zijn de totale punten van de spelers over de gespeelde rondes</translation>
    </message>
    <message>
        <source>Click to show the scores for this round</source>
        <translation>Klik om de punten van deze ronde te tonen</translation>
    </message>
    <message>
        <source>Click to show the scores so far</source>
        <translation>Klik om de stand tot nu toe te tonen</translation>
    </message>
    <message>
        <source>This is the time elapsed since you started the round</source>
        <translation>Dit is de tijd sinds de start van de ronde</translation>
    </message>
    <message>
        <source>Click to spell check the chosen word</source>
        <translation>Klik om de spelling van het gekozen woord te controleren</translation>
    </message>
    <message>
        <source>Spell Checking in process...</source>
        <translation>Spelling wordt gecontroleerd...</translation>
    </message>
    <message>
        <source>Error launching spell checker utility</source>
        <translation>Fout bij het starten van de spellingcontrole</translation>
    </message>
    <message>
        <source>You cannot check words while a round is in progress.</source>
        <translation>Tijdens een ronde kun je geen woorden controleren.</translation>
    </message>
    <message>
        <source>Too late!</source>
        <translation>Te laat!</translation>
    </message>
    <message>
        <source>Result of spell check</source>
        <translation>Uitslag van de controle</translation>
    </message>
    <message>
        <source>Do you want to show these results to the players?</source>
        <translation>Wil je deze uitslag aan de spelers tonen?</translation>
    </message>
    <message>
        <source>Results of Spell Checker Test</source>
        <translation>Uitslag van de test van de spellingcontrole</translation>
    </message>
    <message>
        <source>Creating Word List</source>
        <translation>Woordenlijst maken</translation>
    </message>
    <message>
        <source>You cannot mess with the word list while a round is in progress.</source>
        <translation>Tijdens een ronde blijf je van de woordenlijst af.</translation>
    </message>
    <message>
        <source>SLAP ON THE WRIST</source>
        <translation>TIK OP DE VINGERS</translation>
    </message>
    <message>
        <source>Restore Default WordList</source>
        <translation>Standaardlijst terugzetten</translation>
    </message>
    <message>
        <source>This will restore the default list of words</source>
        <translation>De standaardlijst met woorden wordt teruggezet:</translation>
    </message>
    <message>
        <source>which will overwrite any words</source>
        <translation>de woorden die je hebt</translation>
    </message>
    <message>
        <source>you have added and restore any</source>
        <translation>toegevoegd verdwijnen, en de woorden die je</translation>
    </message>
    <message>
        <source>you have deleted from the default list.</source>
        <translation>uit de standaardlijst hebt gewist, komen terug.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>Weet je het zeker?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Please enter a file name</source>
        <translation>Geef een bestandsnaam op</translation>
    </message>
    <message>
        <source>A file name would be nice.</source>
        <translation>Een bestandsnaam zou fijn zijn.</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file?</source>
        <translation>Wil je het bestaande bestand overschrijven?</translation>
    </message>
    <message>
        <source>File already exits.</source>
        <translation>Het bestand bestaat al.</translation>
    </message>
    <message>
        <source>A word list is kept in the game&apos;s own folder, so its name cannot contain &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters. Please choose another name.</source>
        <translation>Een woordenlijst staat in de map van het spel, dus de naam mag geen ‘/’, ‘\’, ‘..’ of stuurtekens bevatten. Kies een andere naam.</translation>
    </message>
    <message>
        <source>Stay where you are!</source>
        <translation>Blijf waar je bent!</translation>
    </message>
    <message>
        <source>This is not something you want to do while you have a games in progress - believe me!</source>
        <translation>Dit wil je niet doen terwijl er een spel loopt – geloof me!</translation>
    </message>
    <message>
        <source>Warning, Warning, Warning!!!</source>
        <translation>Let op, let op, let op!!!</translation>
    </message>
    <message>
        <source>Spell check the entire word list?</source>
        <translation>De hele woordenlijst controleren?</translation>
    </message>
    <message>
        <source>This procedure will spell check every word on your current wordlist and remove those words rejected by the spell checker.</source>
        <translation>Elk woord op je huidige lijst wordt gecontroleerd, en de woorden die de spellingcontrole afwijst, worden verwijderd.</translation>
    </message>
    <message>
        <source>If the word list is very long then this could take some time and it&apos;s not a good idea to do it while you have a game in progress.</source>
        <translation>Bij een heel lange lijst kan dat even duren, en tijdens een spel is het geen goed idee.</translation>
    </message>
    <message>
        <source>You do have the option to spell check your chosen word with the &apos;Check&apos; button and this will be much faster and less disruptive if you are in the middle of a game.</source>
        <translation>Je kunt ook alleen het gekozen woord controleren met de knop ‘Controleren’; midden in een spel is dat veel sneller en minder storend.</translation>
    </message>
    <message>
        <source>If you are planning to spell check the default list of 9000 words note the following please ...</source>
        <translation>Als je de standaardlijst van 9000 woorden wilt controleren, let dan op het volgende ...</translation>
    </message>
    <message>
        <source>    1. The words were all selected from the official Hoyle WordOX dictionary.</source>
        <translation>    1. Alle woorden komen uit het officiële Hoyle WordOX-woordenboek.</translation>
    </message>
    <message>
        <source>    2. Despite this your spell checker will reject about one third of them.</source>
        <translation>    2. Toch wijst je spellingcontrole er ongeveer een derde van af.</translation>
    </message>
    <message>
        <source>    3. This program excludes the parent nine letter word from in-game spell checking.</source>
        <translation>    3. Tijdens het spel controleert dit programma het woord van negen letters zelf niet.</translation>
    </message>
    <message>
        <source>    4. Rejected words will be saved in the file &apos;badspelling.txt&apos; in the same directory as your game.</source>
        <translation>    4. Afgewezen woorden worden bewaard in het bestand ‘badspelling.txt’, in de map van je spel.</translation>
    </message>
    <message>
        <source>           You can copy and paste them into Word, run a spell check and add them to your custom dictionary.</source>
        <translation>           Je kunt ze in Word plakken, controleren en aan je eigen woordenboek toevoegen.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue ?</source>
        <translation>Weet je zeker dat je door wilt gaan?</translation>
    </message>
    <message>
        <source>No words were rejected.</source>
        <translation>Er zijn geen woorden afgewezen.</translation>
    </message>
    <message>
        <source>Spell check complete</source>
        <translation>Controle klaar</translation>
    </message>
    <message>
        <source>You cannot add a word while a round is in progress.</source>
        <translation>Tijdens een ronde kun je geen woord toevoegen.</translation>
    </message>
    <message>
        <source>Keep your eye on the game.</source>
        <translation>Let op het spel.</translation>
    </message>
    <message>
        <source>The word does not have nine letters</source>
        <translation>Het woord heeft geen negen letters</translation>
    </message>
    <message>
        <source>Can&apos;t you count???</source>
        <translation>Kun je niet tellen???</translation>
    </message>
    <message>
        <source>The word contains invalid characters. Only the letters A-Z are allowed.</source>
        <translation>Het woord bevat ongeldige tekens. Alleen de letters A–Z mogen.</translation>
    </message>
    <message>
        <source>That&apos;s not a word!!!</source>
        <translation>Dat is geen woord!!!</translation>
    </message>
    <message>
        <source>The word is already on the list. There&apos;s not much sense in having it twice</source>
        <translation>Het woord staat al op de lijst. Twee keer heeft weinig zin</translation>
    </message>
    <message>
        <source>I beat you to it!!!</source>
        <translation>Ik was je voor!!!</translation>
    </message>
    <message>
        <source>The spellchecker does not recognise this word. Do you want to add it anyway?</source>
        <translation>De spellingcontrole kent dit woord niet. Wil je het toch toevoegen?</translation>
    </message>
    <message>
        <source>Spell Check Error</source>
        <translation>Fout van de spellingcontrole</translation>
    </message>
    <message>
        <source>You cannot delete a word while a round is in progress.</source>
        <translation>Tijdens een ronde kun je geen woord wissen.</translation>
    </message>
    <message>
        <source>Naughty naughty</source>
        <translation>Foei, foei</translation>
    </message>
    <message>
        <source>No home page set: Options &gt; Home page and address</source>
        <translation>Geen website ingesteld: Opties &gt; Website en adres</translation>
    </message>
    <message>
        <source>The world did not accept the text</source>
        <translation>De wereld nam de tekst niet aan</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronde %1</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 woorden</translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation>%1 woord</translation>
    </message>
    <message>
        <source>%1 words, %2 points</source>
        <translation>%1 woorden, %2 punten</translation>
    </message>
    <message>
        <source>%1 words, %2 point</source>
        <translation>%1 woorden, %2 punt</translation>
    </message>
    <message>
        <source>%1 word, %2 points</source>
        <translation>%1 woord, %2 punten</translation>
    </message>
    <message>
        <source>%1 word, %2 point</source>
        <translation>%1 woord, %2 punt</translation>
    </message>
    <message>
        <source>%1 words, %2 points possible</source>
        <translation>%1 woorden, %2 punten mogelijk</translation>
    </message>
    <message>
        <source>%1 words, %2 point possible</source>
        <translation>%1 woorden, %2 punt mogelijk</translation>
    </message>
    <message>
        <source>%1 word, %2 points possible</source>
        <translation>%1 woord, %2 punten mogelijk</translation>
    </message>
    <message>
        <source>%1 word, %2 point possible</source>
        <translation>%1 woord, %2 punt mogelijk</translation>
    </message>
    <message>
        <source>Misspelled Words: %1</source>
        <translation>Verkeerd gespelde woorden: %1</translation>
    </message>
    <message>
        <source>Misspelled words found: %1</source>
        <translation>Verkeerd gespelde woorden gevonden: %1</translation>
    </message>
    <message>
        <source>Now playing in %1</source>
        <translation>Nu gespeeld in: %1</translation>
    </message>
    <message>
        <source>None fits: %1</source>
        <translation>Geen past: %1</translation>
    </message>
    <message>
        <source>Community server</source>
        <translation>Communityserver</translation>
    </message>
    <message>
        <source>Trying the server...</source>
        <translation>Server proberen...</translation>
    </message>
    <message>
        <source>Connected: this card can keep its rounds there.</source>
        <translation>Verbonden: deze kaart kan haar rondes daar bewaren.</translation>
    </message>
    <message>
        <source>Test &amp;connection</source>
        <translation>&amp;Verbinding testen</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;oort:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Database:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Gebruiker:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message>
        <source>&amp;TLS:</source>
        <translation>&amp;TLS:</translation>
    </message>
    <message>
        <source>Fill in the host, the database and the user first.</source>
        <translation>Vul eerst host, database en gebruiker in.</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Vanavond</translation>
    </message>
    <message>
        <source>This season</source>
        <translation>Dit seizoen</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Aller tijden</translation>
    </message>
    <message>
        <source>This season: %1</source>
        <translation>Dit seizoen: %1</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Spelleider</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Wereld</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Top score</source>
        <translation>Topscore</translation>
    </message>
    <message>
        <source>Reading the community server...</source>
        <translation>Communityserver lezen...</translation>
    </message>
    <message>
        <source>Up to date with the community server.</source>
        <translation>Bij met de communityserver.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Password of %1 on the community server %2:</source>
        <translation>Wachtwoord van %1 op de communityserver %2:</translation>
    </message>
    <message>
        <source>No keyring answers here, so the community server&apos;s password is asked each session.</source>
        <translation>Hier antwoordt geen sleutelbos, dus het wachtwoord van de communityserver wordt elke sessie gevraagd.</translation>
    </message>
    <message>
        <source>Community server...</source>
        <translation>Communityserver...</translation>
    </message>
    <message>
        <source>Corvane Lexitile Help</source>
        <translation>Corvane Lexitile Hulp</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hulptekst</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Woorden</translation>
    </message>
    <message>
        <source>Best word</source>
        <translation>Beste woord</translation>
    </message>
    <message>
        <source>Nine-letter words</source>
        <translation>Woorden van negen letters</translation>
    </message>
    <message>
        <source>Making the %1 word list from the system&apos;s words...</source>
        <translation>De woordenlijst voor %1 maken uit de woorden van het systeem...</translation>
    </message>
    <message>
        <source>No %1 word list could be made: the system&apos;s word list has no nine-letter words the dictionary accepts.</source>
        <translation>Geen woordenlijst voor %1 mogelijk: de lijst van het systeem heeft geen woorden van negen letters die het woordenboek aanneemt.</translation>
    </message>
    <message>
        <source>Needs the Debian packages: %1</source>
        <translation>Vraagt de Debian-pakketten: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Woordenlijsten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Host help</source>
        <translation>Hulp voor de spelleider</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Spelling</translation>
    </message>
    <message>
        <source>Avies</source>
        <translation>Avatars</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>Enabled (show text boxes explaining each function on the card)</source>
        <translation>Aan (teksten die elke functie van de kaart uitleggen)</translation>
    </message>
    <message>
        <source>Disabled (hide text boxes explaining each function on the card)</source>
        <translation>Uit (geen uitleg bij de kaart)</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Kaartgrootte</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Groter</translation>
    </message>
    <message>
        <source>Home page and address...</source>
        <translation>Website en adres...</translation>
    </message>
    <message>
        <source>Master Avy List</source>
        <translation>Alle avatars</translation>
    </message>
    <message>
        <source>Banned avatars</source>
        <translation>Geweerde avatars</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Spot Prize Result</source>
        <translation>Prijs verloten</translation>
    </message>
    <message>
        <source>Corvane Page</source>
        <translation>Corvane-pagina</translation>
    </message>
    <message>
        <source>Ban Player [ingnore]</source>
        <translation>Speler weren [negeren]</translation>
    </message>
    <message>
        <source>Un-Ban Player</source>
        <translation>Speler toelaten</translation>
    </message>
    <message>
        <source>Show Banned Avatars</source>
        <translation>Geweerde avatars tonen</translation>
    </message>
    <message>
        <source>Clear Banned List</source>
        <translation>Lijst van geweerden leegmaken</translation>
    </message>
    <message>
        <source>Show All Players</source>
        <translation>Alle spelers tonen</translation>
    </message>
    <message>
        <source>Rating the word list ...</source>
        <translation>Lijst beoordelen ...</translation>
    </message>
    <message>
        <source>Words possible</source>
        <translation>Mogelijke woorden</translation>
    </message>
    <message>
        <source>Any word</source>
        <translation>Elk woord</translation>
    </message>
    <message>
        <source>At least 30 possible words</source>
        <translation>Minstens 30 mogelijke woorden</translation>
    </message>
    <message>
        <source>At most 15 possible words</source>
        <translation>Hoogstens 15 mogelijke woorden</translation>
    </message>
    <message>
        <source>What was possible</source>
        <translation>Wat mogelijk was</translation>
    </message>
    <message>
        <source>Say what was possible after the scores</source>
        <translation>Na de punten zeggen wat mogelijk was</translation>
    </message>
    <message>
        <source>The practice players are unavailable: the word list %1 could not be read.</source>
        <translation>Geen oefenspelers: de woordenlijst %1 kon niet gelezen worden.</translation>
    </message>
    <message>
        <source>Save results page</source>
        <translation>Uitslagenpagina opslaan</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Webpagina (*.html)</translation>
    </message>
    <message>
        <source>Results page saved</source>
        <translation>Uitslagenpagina opgeslagen</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Uitslagen...</translation>
    </message>
    <message>
        <source>Save results page...</source>
        <translation>Uitslagenpagina opslaan...</translation>
    </message>
    <message>
        <source>Season leaders</source>
        <translation>Koplopers van het seizoen</translation>
    </message>
    <message>
        <source>New season...</source>
        <translation>Nieuw seizoen...</translation>
    </message>
    <message>
        <source>Lexitile results</source>
        <translation>Lexitile-uitslagen</translation>
    </message>
    <message>
        <source>Tonight&apos;s chart</source>
        <translation>Grafiek van vanavond</translation>
    </message>
    <message>
        <source>Round words</source>
        <translation>Woorden van de ronde</translation>
    </message>
    <message>
        <source>Leaderboards of:</source>
        <translation>Klassementen van:</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Alle talen</translation>
    </message>
    <message>
        <source>Running totals tonight</source>
        <translation>Stand van vanavond</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Letter %1</translation>
    </message>
    <message>
        <source>Chosen Word</source>
        <translation>Gekozen woord</translation>
    </message>
    <message>
        <source>Chosen word</source>
        <translation>Gekozen woord</translation>
    </message>
    <message>
        <source>Minutes allowed</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Aftellen</translation>
    </message>
    <message>
        <source>Scores this round</source>
        <translation>Punten deze ronde</translation>
    </message>
    <message>
        <source>Scores so far</source>
        <translation>Stand tot nu</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>Rejected words</source>
        <translation>Afgewezen woorden</translation>
    </message>
    <message>
        <source>Accepted words</source>
        <translation>Goedgekeurde woorden</translation>
    </message>
    <message>
        <source>Round:</source>
        <translation>Ronde:</translation>
    </message>
    <message>
        <source>Accept from now on</source>
        <translation>Voortaan goedkeuren</translation>
    </message>
    <message>
        <source>Refuse from now on</source>
        <translation>Voortaan afwijzen</translation>
    </message>
    <message>
        <source>Take off the house lists</source>
        <translation>Van de huislijsten halen</translation>
    </message>
    <message>
        <source>Correct this round</source>
        <translation>Deze ronde corrigeren</translation>
    </message>
    <message>
        <source>Say the correction in the chat</source>
        <translation>Correctie in de chat melden</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Oordeel</translation>
    </message>
    <message>
        <source>House list</source>
        <translation>Huislijst</translation>
    </message>
    <message>
        <source>Round %1 · %2 · %3%4</source>
        <translation>Ronde %1 · %2 · %3%4</translation>
    </message>
    <message>
        <source>Words of the round</source>
        <translation>Woorden van de ronde</translation>
    </message>
    <message>
        <source>Saved word lists</source>
        <translation>Opgeslagen woordenlijsten</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Save Current Word List</source>
        <translation>Huidige lijst opslaan</translation>
    </message>
    <message>
        <source>Open Saved Word List</source>
        <translation>Opgeslagen lijst openen</translation>
    </message>
    <message>
        <source>Delete Saved Word List(s)</source>
        <translation>Opgeslagen lijst(en) wissen</translation>
    </message>
    <message>
        <source>No keyring answers here, so the token is not kept: paste it each time.</source>
        <translation>Hier antwoordt geen sleutelbos, dus het token wordt niet bewaard: plak het elke keer.</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Woordenlijst</translation>
    </message>
    <message>
        <source>Word to add</source>
        <translation>Woord om toe te voegen</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Aantal woorden</translation>
    </message>
    <message>
        <source>Restore Default Word List</source>
        <translation>Standaardlijst terugzetten</translation>
    </message>
    <message>
        <source>Test Spell Checker</source>
        <translation>Spellingcontrole testen</translation>
    </message>
    <message>
        <source>Say &apos;Using American&apos;</source>
        <translation>‘Using American’ zeggen</translation>
    </message>
    <message>
        <source>Say &apos;Using British&apos;</source>
        <translation>‘Using British’ zeggen</translation>
    </message>
    <message>
        <source>Spell check current list and remove rejected words</source>
        <translation>Lijst controleren en afgewezen woorden verwijderen</translation>
    </message>
    <message>
        <source>Practice world</source>
        <translation>Oefenwereld</translation>
    </message>
    <message>
        <source>Chat network</source>
        <translation>Chatnetwerk</translation>
    </message>
    <message>
        <source>Chat network (IRC)</source>
        <translation>Chatnetwerk (IRC)</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Paste the bot&apos;s token first (Discord&apos;s developer portal, Bot page).</source>
        <translation>Plak eerst het token van de bot (ontwikkelaarsportaal van Discord, pagina Bot).</translation>
    </message>
    <message>
        <source>(choose a channel)</source>
        <translation>(kies een kanaal)</translation>
    </message>
    <message>
        <source>usual</source>
        <translation>gewoon</translation>
    </message>
    <message>
        <source>No computer players: the players are whoever types below.</source>
        <translation>Geen computerspelers: wie hieronder typt, speelt.</translation>
    </message>
    <message>
        <source>%1 computer players answer each round by ESP.</source>
        <translation>%1 computerspelers antwoorden elke ronde via ESP.</translation>
    </message>
    <message>
        <source>The world client settings could not be saved: </source>
        <translation>De instellingen van de wereld konden niet worden opgeslagen: </translation>
    </message>
    <message>
        <source>in use: %1</source>
        <translation>in gebruik: %1</translation>
    </message>
    <message>
        <source>Somebody got there first</source>
        <translation>Iemand was je voor</translation>
    </message>
    <message>
        <source>The nick %1 was taken, so you are %2 on this server. Players must send their words to %2 (/msg %2 words).</source>
        <translation>De nick %1 was bezet, dus op deze server ben je %2. Spelers sturen hun woorden naar %2 (/msg %2 woorden).</translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation>Verbindingsstatus</translation>
    </message>
    <message>
        <source>&amp;World:</source>
        <translation>&amp;Wereld:</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>&amp;Computer players:</source>
        <translation>&amp;Computerspelers:</translation>
    </message>
    <message>
        <source>Computer players</source>
        <translation>Computerspelers</translation>
    </message>
    <message>
        <source>Host avatar:</source>
        <translation>Avatar van de spelleider:</translation>
    </message>
    <message>
        <source>Host avatar name</source>
        <translation>Naam van de avatar van de spelleider</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Spelersnaam</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>words to send</source>
        <translation>woorden om te sturen</translation>
    </message>
    <message>
        <source>ESP to host</source>
        <translation>ESP naar spelleider</translation>
    </message>
    <message>
        <source>Say in public</source>
        <translation>Openbaar zeggen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>&amp;TLS (encrypted)</source>
        <translation>&amp;TLS (versleuteld)</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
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
        <translation>Nick in gebruik</translation>
    </message>
    <message>
        <source>&amp;Nick:</source>
        <translation>&amp;Nick:</translation>
    </message>
    <message>
        <source>C&amp;hannel:</source>
        <translation>&amp;Kanaal:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <source>only if the server asks for one</source>
        <translation>alleen als de server erom vraagt</translation>
    </message>
    <message>
        <source>Server &amp;password:</source>
        <translation>Server&amp;wachtwoord:</translation>
    </message>
    <message>
        <source>Server password</source>
        <translation>Serverwachtwoord</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>Verbinding &amp;verbreken</translation>
    </message>
    <message>
        <source>D&amp;rop waiting lines</source>
        <translation>Wachtende regels &amp;laten vallen</translation>
    </message>
    <message>
        <source>Forget what the host has said that has not gone out yet</source>
        <translation>Vergeten wat de spelleider zei en nog niet verstuurd is</translation>
    </message>
    <message>
        <source>Drop waiting lines</source>
        <translation>Wachtende regels laten vallen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>paste the bot&apos;s token</source>
        <translation>plak het token van de bot</translation>
    </message>
    <message>
        <source>Bot &amp;token:</source>
        <translation>Bot&amp;token:</translation>
    </message>
    <message>
        <source>Bot token</source>
        <translation>Bottoken</translation>
    </message>
    <message>
        <source>Re&amp;connect</source>
        <translation>Opnieuw ve&amp;rbinden</translation>
    </message>
    <message>
        <source>The host avatar&apos;s name cannot be empty or hold a colon.</source>
        <translation>De naam van de avatar van de spelleider mag niet leeg zijn en geen dubbele punt bevatten.</translation>
    </message>
    <message>
        <source>Share one season with your community&apos;s other hosts. Every round stays on this computer too; leave the host empty to keep them here only.</source>
        <translation>Deel één seizoen met de andere spelleiders van je community. Elke ronde blijft ook op deze computer; laat de host leeg om ze alleen hier te houden.</translation>
    </message>
    <message>
        <source>Select a word for this round</source>
        <translation>Kies een woord voor deze ronde</translation>
    </message>
    <message>
        <source>Rating stopped; the list is as it was</source>
        <translation>Beoordelen gestopt; de lijst is zoals hij was</translation>
    </message>
    <message>
        <source>The results could not be opened; no seasons are kept.</source>
        <translation>De uitslagen konden niet worden geopend; er worden geen seizoenen bijgehouden.</translation>
    </message>
    <message>
        <source>For help, choose File &gt; Help &gt; Host help; the README beside the program says where its files are kept.</source>
        <translation>Hulp vind je via Bestand &gt; Hulp &gt; Hulp voor de spelleider; de README naast het programma zegt waar de bestanden staan.</translation>
    </message>
    <message>
        <source>The results could not be opened; there is nothing to show.</source>
        <translation>De uitslagen konden niet worden geopend; er is niets te tonen.</translation>
    </message>
    <message>
        <source>Loading the %1 dictionary and words...</source>
        <translation>Woordenboek en woorden voor %1 worden geladen...</translation>
    </message>
    <message>
        <source>Say &apos;Using new German&apos;</source>
        <translation>Zeggen: ‘Duits, nieuwe spelling’</translation>
    </message>
    <message>
        <source>Say &apos;Using classical French&apos;</source>
        <translation>Zeggen: ‘klassiek Frans’</translation>
    </message>
    <message>
        <source>Say &apos;Using Dutch of the Netherlands&apos;</source>
        <translation>Zeggen: ‘Nederlands van Nederland’</translation>
    </message>
    <message>
        <source>Say &apos;Using Portuguese of Portugal&apos;</source>
        <translation>Zeggen: ‘Portugees van Portugal’</translation>
    </message>
</context>
<context>
    <name>CardLanguageMenu</name>
    <message>
        <source>Card language (from the next start)</source>
        <translation>Taal van de kaart (vanaf de volgende start)</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Zoals het bureaublad</translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>Lexitile live</source>
        <translation>Lexitile live</translation>
    </message>
    <message>
        <source>Waiting for the host</source>
        <translation>Wachten op de spelleider</translation>
    </message>
    <message>
        <source>Next round soon</source>
        <translation>Zo meteen de volgende ronde</translation>
    </message>
    <message>
        <source>Hosted by %1</source>
        <translation>Spelleider: %1</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronde %1</translation>
    </message>
    <message>
        <source>Answered: %1</source>
        <translation>Geantwoord: %1</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>De tijd is om</translation>
    </message>
    <message>
        <source>Scores of the round</source>
        <translation>Punten van de ronde</translation>
    </message>
    <message>
        <source>Nobody answered</source>
        <translation>Niemand antwoordde</translation>
    </message>
    <message>
        <source>Tonight&apos;s leaders</source>
        <translation>Koplopers van vanavond</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Vanavond</translation>
    </message>
    <message>
        <source>What was possible</source>
        <translation>Wat mogelijk was</translation>
    </message>
    <message>
        <source>%1 words, %2 points</source>
        <translation>%1 woorden, %2 punten</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>Langste</translation>
    </message>
    <message>
        <source>Nobody found these</source>
        <translation>Deze vond niemand</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
</context>
</TS>

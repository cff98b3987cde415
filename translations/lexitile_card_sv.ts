<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Card</name>
    <message>
        <source>Welcome back</source>
        <translation>Välkommen tillbaka</translation>
    </message>
    <message>
        <source>You cannot change a word or rejumble it until this round is over. That would be silly!</source>
        <translation>Du kan inte byta ord eller blanda om det förrän rundan är slut. Det vore dumt!</translation>
    </message>
    <message>
        <source>Are you checking to see if I&apos;m awake?</source>
        <translation>Kollar du om jag är vaken?</translation>
    </message>
    <message>
        <source>You cannot change words while a round is in progress. People would get all confused.</source>
        <translation>Du kan inte byta ord under en runda. Då blir alla förvirrade.</translation>
    </message>
    <message>
        <source>Don&apos;t be daft!</source>
        <translation>Var inte dum!</translation>
    </message>
    <message>
        <source>This entry cannot be shown: a word of this game has nine letters, A to Z only. It stays on the list.</source>
        <translation>Den här raden kan inte visas: ett ord i spelet har nio bokstäver, bara A till Z. Den stannar på listan.</translation>
    </message>
    <message>
        <source>That one won&apos;t play!</source>
        <translation>Det går inte att spela!</translation>
    </message>
    <message>
        <source>No word on the list can be played</source>
        <translation>Inget ord på listan går att spela</translation>
    </message>
    <message>
        <source>House lists</source>
        <translation>Huslistor</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Change the language between rounds.</source>
        <translation>Byt språk mellan rundorna.</translation>
    </message>
    <message>
        <source>Correct a round</source>
        <translation>Rätta en runda</translation>
    </message>
    <message>
        <source>A round is running. Close anyway? This round will not be scored.</source>
        <translation>En runda pågår. Stänga ändå? Rundan räknas då inte.</translation>
    </message>
    <message>
        <source>Leaving already?</source>
        <translation>Går du redan?</translation>
    </message>
    <message>
        <source>You cannot exit in the middle of a game. Please wait until the round is finished.</source>
        <translation>Du kan inte avsluta mitt i ett spel. Vänta tills rundan är slut.</translation>
    </message>
    <message>
        <source>Ban a Player</source>
        <translation>Stäng av en spelare</translation>
    </message>
    <message>
        <source>Un-Ban a Player</source>
        <translation>Släpp in en spelare</translation>
    </message>
    <message>
        <source>Click Avatar name to ban</source>
        <translation>Klicka på ett namn för att stänga av</translation>
    </message>
    <message>
        <source>Click Avatar name to un-ban</source>
        <translation>Klicka på ett namn för att släppa in</translation>
    </message>
    <message>
        <source>There are no words on the list to rate.</source>
        <translation>Det finns inga ord på listan att bedöma.</translation>
    </message>
    <message>
        <source>Rate the word list</source>
        <translation>Bedöm ordlistan</translation>
    </message>
    <message>
        <source>Counting words ...</source>
        <translation>Räknar ord ...</translation>
    </message>
    <message>
        <source>No word lists to count from</source>
        <translation>Inga ordlistor att räkna från</translation>
    </message>
    <message>
        <source>No spell checker to count with</source>
        <translation>Ingen stavningskontroll att räkna med</translation>
    </message>
    <message>
        <source>What was possible is told when the round is over</source>
        <translation>Vad som var möjligt sägs när rundan är slut</translation>
    </message>
    <message>
        <source>What was possible is told after a round</source>
        <translation>Vad som var möjligt sägs efter en runda</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Hoppsan</translation>
    </message>
    <message>
        <source>New Season</source>
        <translation>Ny säsong</translation>
    </message>
    <message>
        <source>A season needs a name.</source>
        <translation>En säsong behöver ett namn.</translation>
    </message>
    <message>
        <source>No rounds yet</source>
        <translation>Inga rundor än</translation>
    </message>
    <message>
        <source>Grabbing answers</source>
        <translation>Hämtar svar</translation>
    </message>
    <message>
        <source>Checking for valid words</source>
        <translation>Kontrollerar giltiga ord</translation>
    </message>
    <message>
        <source>Calculating Scores</source>
        <translation>Räknar poäng</translation>
    </message>
    <message>
        <source>Showing Scores</source>
        <translation>Visar poäng</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Select a word for next round ...</source>
        <translation>Välj ett ord till nästa runda ...</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Visa ord</translation>
    </message>
    <message>
        <source>Checking answers ...</source>
        <translation>Kontrollerar svar ...</translation>
    </message>
    <message>
        <source>Please select a new word for the next round first.</source>
        <translation>Välj först ett nytt ord till nästa runda.</translation>
    </message>
    <message>
        <source>Surely you don&apos;t want to use the same word again</source>
        <translation>Du vill väl inte ta samma ord igen</translation>
    </message>
    <message>
        <source>You need to select a word first then I&apos;ll be happy to show it.</source>
        <translation>Välj ett ord först, så visar jag det gärna.</translation>
    </message>
    <message>
        <source>What an I supposed to do - guess?</source>
        <translation>Vad ska jag göra – gissa?</translation>
    </message>
    <message>
        <source>The chat is not connected. Start the round anyway?</source>
        <translation>Chatten är inte ansluten. Starta rundan ändå?</translation>
    </message>
    <message>
        <source>Talking to yourself?</source>
        <translation>Pratar du med dig själv?</translation>
    </message>
    <message>
        <source>Counting Down ...</source>
        <translation>Räknar ner ...</translation>
    </message>
    <message>
        <source>Sending the letters ...</source>
        <translation>Skickar bokstäverna ...</translation>
    </message>
    <message>
        <source>Slow network: round started late</source>
        <translation>Långsamt nät: rundan startade sent</translation>
    </message>
    <message>
        <source>Show Word Again</source>
        <translation>Visa igen</translation>
    </message>
    <message>
        <source>You cannot change the time limit while a round is in progress - people would just get mad at you.</source>
        <translation>Du kan inte ändra tiden under en runda – folk skulle bli arga på dig.</translation>
    </message>
    <message>
        <source>Stop That!!!</source>
        <translation>Sluta!!!</translation>
    </message>
    <message>
        <source>Home page and address</source>
        <translation>Webbplats och adress</translation>
    </message>
    <message>
        <source>Where can players get this program? Said at the first round and by Corvane Page. Leave it empty to say nothing.</source>
        <translation>Var kan spelarna hämta programmet? Sägs vid första rundan och med ”Corvane-sida”. Lämna tomt för att inte säga något.</translation>
    </message>
    <message>
        <source>Where may players write about a rejected word? Said with the rules. Leave it empty to say nothing.</source>
        <translation>Vart kan spelarna skriva om ett underkänt ord? Sägs med reglerna. Lämna tomt för att inte säga något.</translation>
    </message>
    <message>
        <source>Home page and address kept</source>
        <translation>Webbplats och adress sparade</translation>
    </message>
    <message>
        <source>Corvane Lexitile Version 1.0</source>
        <translation>Corvane Lexitile version 1.0</translation>
    </message>
    <message>
        <source>Minutes allowed </source>
        <translation>Minuter </translation>
    </message>
    <message>
        <source>Rejumble</source>
        <translation>Blanda</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kontrollera</translation>
    </message>
    <message>
        <source>Random Word</source>
        <translation>Slumpord</translation>
    </message>
    <message>
        <source>Delete Word</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>About Lexitile</source>
        <translation>Om Lexitile</translation>
    </message>
    <message>
        <source>This program comes with no warranty of any kind, to the extent permitted by law.</source>
        <translation>Programmet levereras utan någon som helst garanti, så långt lagen tillåter.</translation>
    </message>
    <message>
        <source>This program requires that you have Microsoft Word installed as it uses that software&apos;s spell checking capability.</source>
        <translation>Programmet kräver att Microsoft Word är installerat, eftersom det använder dess stavningskontroll.</translation>
    </message>
    <message>
        <source>This program has been tested only in Dreamscape using Windows 98 and Word 2000. There is no guarantee that it will function properly in any other VZones world or withe any other version of Windows or Word.</source>
        <translation>Programmet har bara testats i Dreamscape med Windows 98 och Word 2000. Det finns ingen garanti för att det fungerar i någon annan VZones-värld eller med någon annan version av Windows eller Word.</translation>
    </message>
    <message>
        <source>These are the jumbled letters of the word for this round.</source>
        <translation>Det här är de blandade bokstäverna i rundans ord.</translation>
    </message>
    <message>
        <source>Use this drop down list to select the number minutes players have to submit their words</source>
        <translation>Välj i listan hur många minuter spelarna har på sig att skicka sina ord</translation>
    </message>
    <message>
        <source>This is the chosen word for this round</source>
        <translation>Det här är rundans valda ord</translation>
    </message>
    <message>
        <source>Click as often as you like to rejumble the letters of the chosen word</source>
        <translation>Klicka så ofta du vill för att blanda om det valda ordets bokstäver</translation>
    </message>
    <message>
        <source>Click to show the word to all the players and start the game.</source>
        <translation>Klicka för att visa ordet för alla spelare och starta spelet.</translation>
    </message>
    <message>
        <source>Click as often as you liske to select a random word form the list</source>
        <translation>Klicka så ofta du vill för att välja ett slumpat ord från listan</translation>
    </message>
    <message>
        <source>Click to delete the highlighted word from the list</source>
        <translation>Klicka för att ta bort det markerade ordet från listan</translation>
    </message>
    <message>
        <source>Click to add the word in the box below to the list</source>
        <translation>Klicka för att lägga till ordet i rutan nedanför på listan</translation>
    </message>
    <message>
        <source>Click any word on this list to select it - or click the &apos;Random Word&apos; button</source>
        <translation>Klicka på ett ord i listan för att välja det – eller klicka på ”Slumpord”</translation>
    </message>
    <message>
        <source>These are the player scores for the current round</source>
        <translation>Det här är spelarnas poäng i den här rundan</translation>
    </message>
    <message>
        <source>These are the player cumulative scores over the rounds played so far</source>
        <translation>Det här är spelarnas sammanlagda poäng för de rundor som spelats</translation>
    </message>
    <message>
        <source>Click to show the scores for this round</source>
        <translation>Klicka för att visa rundans poäng</translation>
    </message>
    <message>
        <source>Click to show the scores so far</source>
        <translation>Klicka för att visa poängen hittills</translation>
    </message>
    <message>
        <source>This is the time elapsed since you started the round</source>
        <translation>Det här är tiden sedan rundan startade</translation>
    </message>
    <message>
        <source>Click to spell check the chosen word</source>
        <translation>Klicka för att stavningskontrollera det valda ordet</translation>
    </message>
    <message>
        <source>Spell Checking in process...</source>
        <translation>Stavningskontroll pågår...</translation>
    </message>
    <message>
        <source>Error launching spell checker utility</source>
        <translation>Fel när stavningskontrollen skulle starta</translation>
    </message>
    <message>
        <source>You cannot check words while a round is in progress.</source>
        <translation>Du kan inte kontrollera ord under en runda.</translation>
    </message>
    <message>
        <source>Too late!</source>
        <translation>För sent!</translation>
    </message>
    <message>
        <source>Result of spell check</source>
        <translation>Resultat av stavningskontrollen</translation>
    </message>
    <message>
        <source>Do you want to show these results to the players?</source>
        <translation>Vill du visa resultatet för spelarna?</translation>
    </message>
    <message>
        <source>Results of Spell Checker Test</source>
        <translation>Resultat av testet av stavningskontrollen</translation>
    </message>
    <message>
        <source>Creating Word List</source>
        <translation>Skapar ordlistan</translation>
    </message>
    <message>
        <source>You cannot mess with the word list while a round is in progress.</source>
        <translation>Rör inte ordlistan under en runda.</translation>
    </message>
    <message>
        <source>SLAP ON THE WRIST</source>
        <translation>SMÄLL PÅ FINGRARNA</translation>
    </message>
    <message>
        <source>Restore Default WordList</source>
        <translation>Återställ standardlistan</translation>
    </message>
    <message>
        <source>This will restore the default list of words</source>
        <translation>Standardlistan med ord återställs:</translation>
    </message>
    <message>
        <source>which will overwrite any words</source>
        <translation>ord som du har lagt till</translation>
    </message>
    <message>
        <source>you have added and restore any</source>
        <translation>försvinner, och ord som du</translation>
    </message>
    <message>
        <source>you have deleted from the default list.</source>
        <translation>tagit bort från standardlistan kommer tillbaka.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>Är du säker?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Please enter a file name</source>
        <translation>Skriv ett filnamn</translation>
    </message>
    <message>
        <source>A file name would be nice.</source>
        <translation>Ett filnamn vore trevligt.</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file?</source>
        <translation>Vill du skriva över den befintliga filen?</translation>
    </message>
    <message>
        <source>File already exits.</source>
        <translation>Filen finns redan.</translation>
    </message>
    <message>
        <source>A word list is kept in the game&apos;s own folder, so its name cannot contain &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters. Please choose another name.</source>
        <translation>En ordlista sparas i spelets egen mapp, så namnet får inte innehålla ”/”, ”\”, ”..” eller styrtecken. Välj ett annat namn.</translation>
    </message>
    <message>
        <source>Stay where you are!</source>
        <translation>Stanna där du är!</translation>
    </message>
    <message>
        <source>This is not something you want to do while you have a games in progress - believe me!</source>
        <translation>Det här vill du inte göra medan ett spel pågår – tro mig!</translation>
    </message>
    <message>
        <source>Warning, Warning, Warning!!!</source>
        <translation>Varning, varning, varning!!!</translation>
    </message>
    <message>
        <source>Spell check the entire word list?</source>
        <translation>Stavningskontrollera hela ordlistan?</translation>
    </message>
    <message>
        <source>This procedure will spell check every word on your current wordlist and remove those words rejected by the spell checker.</source>
        <translation>Varje ord i din nuvarande lista kontrolleras, och de ord som stavningskontrollen underkänner tas bort.</translation>
    </message>
    <message>
        <source>If the word list is very long then this could take some time and it&apos;s not a good idea to do it while you have a game in progress.</source>
        <translation>Är listan mycket lång kan det ta en stund, och det är ingen bra idé medan ett spel pågår.</translation>
    </message>
    <message>
        <source>You do have the option to spell check your chosen word with the &apos;Check&apos; button and this will be much faster and less disruptive if you are in the middle of a game.</source>
        <translation>Du kan också kontrollera bara det valda ordet med knappen ”Kontrollera”; mitt i ett spel går det mycket fortare och stör mindre.</translation>
    </message>
    <message>
        <source>If you are planning to spell check the default list of 9000 words note the following please ...</source>
        <translation>Om du tänker kontrollera standardlistan med 9000 ord, tänk på följande ...</translation>
    </message>
    <message>
        <source>    1. The words were all selected from the official Hoyle WordOX dictionary.</source>
        <translation>    1. Alla ord kommer från den officiella Hoyle WordOX-ordboken.</translation>
    </message>
    <message>
        <source>    2. Despite this your spell checker will reject about one third of them.</source>
        <translation>    2. Ändå underkänner din stavningskontroll ungefär en tredjedel.</translation>
    </message>
    <message>
        <source>    3. This program excludes the parent nine letter word from in-game spell checking.</source>
        <translation>    3. Under spelet kontrollerar programmet inte själva niobokstavsordet.</translation>
    </message>
    <message>
        <source>    4. Rejected words will be saved in the file &apos;badspelling.txt&apos; in the same directory as your game.</source>
        <translation>    4. Underkända ord sparas i filen ”badspelling.txt” i spelets mapp.</translation>
    </message>
    <message>
        <source>           You can copy and paste them into Word, run a spell check and add them to your custom dictionary.</source>
        <translation>           Du kan klistra in dem i Word, kontrollera dem och lägga till dem i din egen ordbok.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue ?</source>
        <translation>Vill du verkligen fortsätta?</translation>
    </message>
    <message>
        <source>No words were rejected.</source>
        <translation>Inga ord underkändes.</translation>
    </message>
    <message>
        <source>Spell check complete</source>
        <translation>Stavningskontrollen klar</translation>
    </message>
    <message>
        <source>You cannot add a word while a round is in progress.</source>
        <translation>Du kan inte lägga till ord under en runda.</translation>
    </message>
    <message>
        <source>Keep your eye on the game.</source>
        <translation>Håll ögonen på spelet.</translation>
    </message>
    <message>
        <source>The word does not have nine letters</source>
        <translation>Ordet har inte nio bokstäver</translation>
    </message>
    <message>
        <source>Can&apos;t you count???</source>
        <translation>Kan du inte räkna???</translation>
    </message>
    <message>
        <source>The word contains invalid characters. Only the letters A-Z are allowed.</source>
        <translation>Ordet innehåller ogiltiga tecken. Bara bokstäverna A–Z är tillåtna.</translation>
    </message>
    <message>
        <source>That&apos;s not a word!!!</source>
        <translation>Det är inget ord!!!</translation>
    </message>
    <message>
        <source>The word is already on the list. There&apos;s not much sense in having it twice</source>
        <translation>Ordet finns redan på listan. Det är ingen idé att ha det två gånger</translation>
    </message>
    <message>
        <source>I beat you to it!!!</source>
        <translation>Jag hann före!!!</translation>
    </message>
    <message>
        <source>The spellchecker does not recognise this word. Do you want to add it anyway?</source>
        <translation>Stavningskontrollen känner inte igen ordet. Vill du lägga till det ändå?</translation>
    </message>
    <message>
        <source>Spell Check Error</source>
        <translation>Fel i stavningskontrollen</translation>
    </message>
    <message>
        <source>You cannot delete a word while a round is in progress.</source>
        <translation>Du kan inte ta bort ord under en runda.</translation>
    </message>
    <message>
        <source>Naughty naughty</source>
        <translation>Fy, fy</translation>
    </message>
    <message>
        <source>No home page set: Options &gt; Home page and address</source>
        <translation>Ingen webbplats angiven: Alternativ &gt; Webbplats och adress</translation>
    </message>
    <message>
        <source>The world did not accept the text</source>
        <translation>Världen tog inte emot texten</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runda %1</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 ord</translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation>%1 ord</translation>
    </message>
    <message>
        <source>%1 words, %2 points</source>
        <translation>%1 ord, %2 poäng</translation>
    </message>
    <message>
        <source>%1 words, %2 point</source>
        <translation>%1 ord, %2 poäng</translation>
    </message>
    <message>
        <source>%1 word, %2 points</source>
        <translation>%1 ord, %2 poäng</translation>
    </message>
    <message>
        <source>%1 word, %2 point</source>
        <translation>%1 ord, %2 poäng</translation>
    </message>
    <message>
        <source>%1 words, %2 points possible</source>
        <translation>%1 ord, %2 poäng möjliga</translation>
    </message>
    <message>
        <source>%1 words, %2 point possible</source>
        <translation>%1 ord, %2 poäng möjlig</translation>
    </message>
    <message>
        <source>%1 word, %2 points possible</source>
        <translation>%1 ord, %2 poäng möjliga</translation>
    </message>
    <message>
        <source>%1 word, %2 point possible</source>
        <translation>%1 ord, %2 poäng möjlig</translation>
    </message>
    <message>
        <source>Misspelled Words: %1</source>
        <translation>Felstavade ord: %1</translation>
    </message>
    <message>
        <source>Misspelled words found: %1</source>
        <translation>Felstavade ord hittade: %1</translation>
    </message>
    <message>
        <source>Now playing in %1</source>
        <translation>Nu spelas på: %1</translation>
    </message>
    <message>
        <source>None fits: %1</source>
        <translation>Inget passar: %1</translation>
    </message>
    <message>
        <source>Community server</source>
        <translation>Gemenskapsserver</translation>
    </message>
    <message>
        <source>Trying the server...</source>
        <translation>Provar servern...</translation>
    </message>
    <message>
        <source>Connected: this card can keep its rounds there.</source>
        <translation>Ansluten: kortet kan spara sina rundor där.</translation>
    </message>
    <message>
        <source>Test &amp;connection</source>
        <translation>Testa &amp;anslutning</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Värd:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Databas:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>A&amp;nvändare:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>L&amp;ösenord:</translation>
    </message>
    <message>
        <source>&amp;TLS:</source>
        <translation>&amp;TLS:</translation>
    </message>
    <message>
        <source>Fill in the host, the database and the user first.</source>
        <translation>Fyll först i värd, databas och användare.</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>I kväll</translation>
    </message>
    <message>
        <source>This season</source>
        <translation>Den här säsongen</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Genom tiderna</translation>
    </message>
    <message>
        <source>This season: %1</source>
        <translation>Den här säsongen: %1</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Startad</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Spelledare</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Värld</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelare</translation>
    </message>
    <message>
        <source>Top score</source>
        <translation>Högsta poäng</translation>
    </message>
    <message>
        <source>Reading the community server...</source>
        <translation>Läser gemenskapsservern...</translation>
    </message>
    <message>
        <source>Up to date with the community server.</source>
        <translation>I takt med gemenskapsservern.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Gemenskap</translation>
    </message>
    <message>
        <source>Password of %1 on the community server %2:</source>
        <translation>Lösenord för %1 på gemenskapsservern %2:</translation>
    </message>
    <message>
        <source>No keyring answers here, so the community server&apos;s password is asked each session.</source>
        <translation>Ingen nyckelring svarar här, så gemenskapsserverns lösenord frågas efter varje session.</translation>
    </message>
    <message>
        <source>Community server...</source>
        <translation>Gemenskapsserver...</translation>
    </message>
    <message>
        <source>Corvane Lexitile Help</source>
        <translation>Hjälp för Corvane Lexitile</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hjälptext</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spelare</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rundor</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Snitt</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>Best word</source>
        <translation>Bästa ord</translation>
    </message>
    <message>
        <source>Nine-letter words</source>
        <translation>Ord med nio bokstäver</translation>
    </message>
    <message>
        <source>Making the %1 word list from the system&apos;s words...</source>
        <translation>Skapar ordlistan på %1 ur systemets ord...</translation>
    </message>
    <message>
        <source>No %1 word list could be made: the system&apos;s word list has no nine-letter words the dictionary accepts.</source>
        <translation>Ingen ordlista på %1 kunde skapas: systemets ordlista har inga ord med nio bokstäver som ordboken godtar.</translation>
    </message>
    <message>
        <source>Needs the Debian packages: %1</source>
        <translation>Kräver Debianpaketen: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Ordlistor</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Host help</source>
        <translation>Hjälp för spelledaren</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Alltid överst</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Stavning</translation>
    </message>
    <message>
        <source>Avies</source>
        <translation>Avatarer</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>Verktygstips</translation>
    </message>
    <message>
        <source>Enabled (show text boxes explaining each function on the card)</source>
        <translation>På (texter som förklarar varje funktion på kortet)</translation>
    </message>
    <message>
        <source>Disabled (hide text boxes explaining each function on the card)</source>
        <translation>Av (inga förklarande texter på kortet)</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Kortets storlek</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisk</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Stor</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Större</translation>
    </message>
    <message>
        <source>Home page and address...</source>
        <translation>Webbplats och adress...</translation>
    </message>
    <message>
        <source>Master Avy List</source>
        <translation>Alla avatarer</translation>
    </message>
    <message>
        <source>Banned avatars</source>
        <translation>Avstängda avatarer</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Spot Prize Result</source>
        <translation>Lotta ut ett pris</translation>
    </message>
    <message>
        <source>Corvane Page</source>
        <translation>Corvane-sida</translation>
    </message>
    <message>
        <source>Ban Player [ingnore]</source>
        <translation>Stäng av spelare [ignorera]</translation>
    </message>
    <message>
        <source>Un-Ban Player</source>
        <translation>Släpp in spelare</translation>
    </message>
    <message>
        <source>Show Banned Avatars</source>
        <translation>Visa avstängda avatarer</translation>
    </message>
    <message>
        <source>Clear Banned List</source>
        <translation>Töm listan över avstängda</translation>
    </message>
    <message>
        <source>Show All Players</source>
        <translation>Visa alla spelare</translation>
    </message>
    <message>
        <source>Rating the word list ...</source>
        <translation>Bedömer listan ...</translation>
    </message>
    <message>
        <source>Words possible</source>
        <translation>Möjliga ord</translation>
    </message>
    <message>
        <source>Any word</source>
        <translation>Vilket ord som helst</translation>
    </message>
    <message>
        <source>At least 30 possible words</source>
        <translation>Minst 30 möjliga ord</translation>
    </message>
    <message>
        <source>At most 15 possible words</source>
        <translation>Högst 15 möjliga ord</translation>
    </message>
    <message>
        <source>What was possible</source>
        <translation>Vad som var möjligt</translation>
    </message>
    <message>
        <source>Say what was possible after the scores</source>
        <translation>Säg vad som var möjligt efter poängen</translation>
    </message>
    <message>
        <source>The practice players are unavailable: the word list %1 could not be read.</source>
        <translation>Inga övningsspelare: ordlistan %1 gick inte att läsa.</translation>
    </message>
    <message>
        <source>Save results page</source>
        <translation>Spara resultatsidan</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Webbsida (*.html)</translation>
    </message>
    <message>
        <source>Results page saved</source>
        <translation>Resultatsidan sparad</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Resultat...</translation>
    </message>
    <message>
        <source>Save results page...</source>
        <translation>Spara resultatsidan...</translation>
    </message>
    <message>
        <source>Season leaders</source>
        <translation>Säsongens ledare</translation>
    </message>
    <message>
        <source>New season...</source>
        <translation>Ny säsong...</translation>
    </message>
    <message>
        <source>Lexitile results</source>
        <translation>Lexitile-resultat</translation>
    </message>
    <message>
        <source>Tonight&apos;s chart</source>
        <translation>Kvällens diagram</translation>
    </message>
    <message>
        <source>Round words</source>
        <translation>Rundans ord</translation>
    </message>
    <message>
        <source>Leaderboards of:</source>
        <translation>Topplistor för:</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Alla språk</translation>
    </message>
    <message>
        <source>Running totals tonight</source>
        <translation>Kvällens ställning</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runda</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Bokstav %1</translation>
    </message>
    <message>
        <source>Chosen Word</source>
        <translation>Valt ord</translation>
    </message>
    <message>
        <source>Chosen word</source>
        <translation>Valt ord</translation>
    </message>
    <message>
        <source>Minutes allowed</source>
        <translation>Minuter</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Nedräkning</translation>
    </message>
    <message>
        <source>Scores this round</source>
        <translation>Rundans poäng</translation>
    </message>
    <message>
        <source>Scores so far</source>
        <translation>Poäng hittills</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>Rejected words</source>
        <translation>Underkända ord</translation>
    </message>
    <message>
        <source>Accepted words</source>
        <translation>Godkända ord</translation>
    </message>
    <message>
        <source>Round:</source>
        <translation>Runda:</translation>
    </message>
    <message>
        <source>Accept from now on</source>
        <translation>Godkänn från och med nu</translation>
    </message>
    <message>
        <source>Refuse from now on</source>
        <translation>Underkänn från och med nu</translation>
    </message>
    <message>
        <source>Take off the house lists</source>
        <translation>Ta bort från huslistorna</translation>
    </message>
    <message>
        <source>Correct this round</source>
        <translation>Rätta den här rundan</translation>
    </message>
    <message>
        <source>Say the correction in the chat</source>
        <translation>Säg rättelsen i chatten</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bedömning</translation>
    </message>
    <message>
        <source>House list</source>
        <translation>Huslista</translation>
    </message>
    <message>
        <source>Round %1 · %2 · %3%4</source>
        <translation>Runda %1 · %2 · %3%4</translation>
    </message>
    <message>
        <source>Words of the round</source>
        <translation>Rundans ord</translation>
    </message>
    <message>
        <source>Saved word lists</source>
        <translation>Sparade ordlistor</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Filändelse</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Save Current Word List</source>
        <translation>Spara nuvarande ordlista</translation>
    </message>
    <message>
        <source>Open Saved Word List</source>
        <translation>Öppna sparad ordlista</translation>
    </message>
    <message>
        <source>Delete Saved Word List(s)</source>
        <translation>Ta bort sparade ordlistor</translation>
    </message>
    <message>
        <source>No keyring answers here, so the token is not kept: paste it each time.</source>
        <translation>Ingen nyckelring svarar här, så token sparas inte: klistra in den varje gång.</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Ordlista</translation>
    </message>
    <message>
        <source>Word to add</source>
        <translation>Ord att lägga till</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Antal ord</translation>
    </message>
    <message>
        <source>Restore Default Word List</source>
        <translation>Återställ standardlistan</translation>
    </message>
    <message>
        <source>Test Spell Checker</source>
        <translation>Testa stavningskontrollen</translation>
    </message>
    <message>
        <source>Say &apos;Using American&apos;</source>
        <translation>Säg ”Using American”</translation>
    </message>
    <message>
        <source>Say &apos;Using British&apos;</source>
        <translation>Säg ”Using British”</translation>
    </message>
    <message>
        <source>Spell check current list and remove rejected words</source>
        <translation>Kontrollera listan och ta bort underkända ord</translation>
    </message>
    <message>
        <source>Practice world</source>
        <translation>Övningsvärld</translation>
    </message>
    <message>
        <source>Chat network</source>
        <translation>Chattnätverk</translation>
    </message>
    <message>
        <source>Chat network (IRC)</source>
        <translation>Chattnätverk (IRC)</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Paste the bot&apos;s token first (Discord&apos;s developer portal, Bot page).</source>
        <translation>Klistra först in botens token (Discords utvecklarportal, sidan Bot).</translation>
    </message>
    <message>
        <source>(choose a channel)</source>
        <translation>(välj en kanal)</translation>
    </message>
    <message>
        <source>usual</source>
        <translation>vanlig</translation>
    </message>
    <message>
        <source>No computer players: the players are whoever types below.</source>
        <translation>Inga datorspelare: den som skriver nedan spelar.</translation>
    </message>
    <message>
        <source>%1 computer players answer each round by ESP.</source>
        <translation>%1 datorspelare svarar varje runda med ESP.</translation>
    </message>
    <message>
        <source>The world client settings could not be saved: </source>
        <translation>Världens inställningar kunde inte sparas: </translation>
    </message>
    <message>
        <source>in use: %1</source>
        <translation>används: %1</translation>
    </message>
    <message>
        <source>Somebody got there first</source>
        <translation>Någon hann före</translation>
    </message>
    <message>
        <source>The nick %1 was taken, so you are %2 on this server. Players must send their words to %2 (/msg %2 words).</source>
        <translation>Nicket %1 var upptaget, så på den här servern är du %2. Spelarna ska skicka sina ord till %2 (/msg %2 ord).</translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation>Anslutningsläge</translation>
    </message>
    <message>
        <source>&amp;World:</source>
        <translation>&amp;Värld:</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>&amp;Computer players:</source>
        <translation>&amp;Datorspelare:</translation>
    </message>
    <message>
        <source>Computer players</source>
        <translation>Datorspelare</translation>
    </message>
    <message>
        <source>Host avatar:</source>
        <translation>Spelledarens avatar:</translation>
    </message>
    <message>
        <source>Host avatar name</source>
        <translation>Namn på spelledarens avatar</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Spelarnamn</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>words to send</source>
        <translation>ord att skicka</translation>
    </message>
    <message>
        <source>ESP to host</source>
        <translation>ESP till spelledaren</translation>
    </message>
    <message>
        <source>Say in public</source>
        <translation>Säg öppet</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>&amp;TLS (encrypted)</source>
        <translation>&amp;TLS (krypterad)</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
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
        <translation>Nick</translation>
    </message>
    <message>
        <source>Nick in use</source>
        <translation>Nick som används</translation>
    </message>
    <message>
        <source>&amp;Nick:</source>
        <translation>&amp;Nick:</translation>
    </message>
    <message>
        <source>C&amp;hannel:</source>
        <translation>&amp;Kanal:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>only if the server asks for one</source>
        <translation>bara om servern kräver det</translation>
    </message>
    <message>
        <source>Server &amp;password:</source>
        <translation>Server&amp;lösenord:</translation>
    </message>
    <message>
        <source>Server password</source>
        <translation>Serverlösenord</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Anslut</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Koppla från</translation>
    </message>
    <message>
        <source>D&amp;rop waiting lines</source>
        <translation>Släpp &amp;väntande rader</translation>
    </message>
    <message>
        <source>Forget what the host has said that has not gone out yet</source>
        <translation>Glöm det spelledaren har sagt som inte har gått ut än</translation>
    </message>
    <message>
        <source>Drop waiting lines</source>
        <translation>Släpp väntande rader</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>paste the bot&apos;s token</source>
        <translation>klistra in botens token</translation>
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
        <translation>Anslut &amp;igen</translation>
    </message>
    <message>
        <source>The host avatar&apos;s name cannot be empty or hold a colon.</source>
        <translation>Spelledarens avatarnamn får inte vara tomt eller innehålla kolon.</translation>
    </message>
    <message>
        <source>Share one season with your community&apos;s other hosts. Every round stays on this computer too; leave the host empty to keep them here only.</source>
        <translation>Dela en säsong med de andra spelledarna i din gemenskap. Varje runda finns kvar på den här datorn också; lämna värden tom för att bara spara dem här.</translation>
    </message>
    <message>
        <source>Select a word for this round</source>
        <translation>Välj ett ord för den här rundan</translation>
    </message>
    <message>
        <source>Rating stopped; the list is as it was</source>
        <translation>Bedömningen avbröts; listan är som förut</translation>
    </message>
    <message>
        <source>The results could not be opened; no seasons are kept.</source>
        <translation>Resultaten gick inte att öppna; inga säsonger sparas.</translation>
    </message>
    <message>
        <source>For help, choose File &gt; Help &gt; Host help; the README beside the program says where its files are kept.</source>
        <translation>Hjälp finns under Arkiv &gt; Hjälp &gt; Hjälp för spelledaren; README bredvid programmet säger var dess filer finns.</translation>
    </message>
    <message>
        <source>The results could not be opened; there is nothing to show.</source>
        <translation>Resultaten gick inte att öppna; det finns inget att visa.</translation>
    </message>
    <message>
        <source>Loading the %1 dictionary and words...</source>
        <translation>Läser in ordlista och ord för %1...</translation>
    </message>
    <message>
        <source>Say &apos;Using new German&apos;</source>
        <translation>Säg ”tyska, ny stavning”</translation>
    </message>
    <message>
        <source>Say &apos;Using classical French&apos;</source>
        <translation>Säg ”klassisk franska”</translation>
    </message>
    <message>
        <source>Say &apos;Using Dutch of the Netherlands&apos;</source>
        <translation>Säg ”nederländska från Nederländerna”</translation>
    </message>
    <message>
        <source>Say &apos;Using Portuguese of Portugal&apos;</source>
        <translation>Säg ”portugisiska från Portugal”</translation>
    </message>
</context>
<context>
    <name>CardLanguageMenu</name>
    <message>
        <source>Card language (from the next start)</source>
        <translation>Kortets språk (från nästa start)</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Som skrivbordet</translation>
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
        <translation>Väntar på spelledaren</translation>
    </message>
    <message>
        <source>Next round soon</source>
        <translation>Nästa runda snart</translation>
    </message>
    <message>
        <source>Hosted by %1</source>
        <translation>Spelledare: %1</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runda %1</translation>
    </message>
    <message>
        <source>Answered: %1</source>
        <translation>Svar: %1</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>Tiden är ute</translation>
    </message>
    <message>
        <source>Scores of the round</source>
        <translation>Rundans poäng</translation>
    </message>
    <message>
        <source>Nobody answered</source>
        <translation>Ingen svarade</translation>
    </message>
    <message>
        <source>Tonight&apos;s leaders</source>
        <translation>Kvällens ledare</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>I kväll</translation>
    </message>
    <message>
        <source>What was possible</source>
        <translation>Vad som var möjligt</translation>
    </message>
    <message>
        <source>%1 words, %2 points</source>
        <translation>%1 ord, %2 poäng</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>Längst</translation>
    </message>
    <message>
        <source>Nobody found these</source>
        <translation>Dessa hittade ingen</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>och %1 till</translation>
    </message>
</context>
</TS>

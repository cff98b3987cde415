<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Card</name>
    <message>
        <source>Welcome back</source>
        <translation>Witaj z powrotem</translation>
    </message>
    <message>
        <source>You cannot change a word or rejumble it until this round is over. That would be silly!</source>
        <translation>Do końca tej rundy nie możesz zmienić słowa ani go przetasować. To byłoby głupie!</translation>
    </message>
    <message>
        <source>Are you checking to see if I&apos;m awake?</source>
        <translation>Sprawdzasz, czy nie śpię?</translation>
    </message>
    <message>
        <source>You cannot change words while a round is in progress. People would get all confused.</source>
        <translation>W trakcie rundy nie możesz zmieniać słów. Wszyscy by się pogubili.</translation>
    </message>
    <message>
        <source>Don&apos;t be daft!</source>
        <translation>Nie wygłupiaj się!</translation>
    </message>
    <message>
        <source>This entry cannot be shown: a word of this game has nine letters, A to Z only. It stays on the list.</source>
        <translation>Tego wpisu nie da się pokazać: słowo w tej grze ma dziewięć liter, tylko od A do Z. Zostaje na liście.</translation>
    </message>
    <message>
        <source>That one won&apos;t play!</source>
        <translation>Tym się nie zagra!</translation>
    </message>
    <message>
        <source>No word on the list can be played</source>
        <translation>Żadnym słowem z listy nie da się zagrać</translation>
    </message>
    <message>
        <source>House lists</source>
        <translation>Listy domowe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Change the language between rounds.</source>
        <translation>Zmieniaj język między rundami.</translation>
    </message>
    <message>
        <source>Correct a round</source>
        <translation>Popraw rundę</translation>
    </message>
    <message>
        <source>A round is running. Close anyway? This round will not be scored.</source>
        <translation>Trwa runda. Zamknąć mimo to? Ta runda nie zostanie policzona.</translation>
    </message>
    <message>
        <source>Leaving already?</source>
        <translation>Już wychodzisz?</translation>
    </message>
    <message>
        <source>You cannot exit in the middle of a game. Please wait until the round is finished.</source>
        <translation>Nie możesz wyjść w środku gry. Poczekaj do końca rundy.</translation>
    </message>
    <message>
        <source>Ban a Player</source>
        <translation>Zablokuj gracza</translation>
    </message>
    <message>
        <source>Un-Ban a Player</source>
        <translation>Odblokuj gracza</translation>
    </message>
    <message>
        <source>Click Avatar name to ban</source>
        <translation>Kliknij imię, by zablokować</translation>
    </message>
    <message>
        <source>Click Avatar name to un-ban</source>
        <translation>Kliknij imię, by odblokować</translation>
    </message>
    <message>
        <source>There are no words on the list to rate.</source>
        <translation>Na liście nie ma słów do oceny.</translation>
    </message>
    <message>
        <source>Rate the word list</source>
        <translation>Oceń listę słów</translation>
    </message>
    <message>
        <source>Counting words ...</source>
        <translation>Liczę słowa ...</translation>
    </message>
    <message>
        <source>No word lists to count from</source>
        <translation>Brak list słów do liczenia</translation>
    </message>
    <message>
        <source>No spell checker to count with</source>
        <translation>Brak słownika do liczenia</translation>
    </message>
    <message>
        <source>What was possible is told when the round is over</source>
        <translation>Co było możliwe, podam po rundzie</translation>
    </message>
    <message>
        <source>What was possible is told after a round</source>
        <translation>Co było możliwe, podam po rundzie</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Ups</translation>
    </message>
    <message>
        <source>New Season</source>
        <translation>Nowy sezon</translation>
    </message>
    <message>
        <source>A season needs a name.</source>
        <translation>Sezon potrzebuje nazwy.</translation>
    </message>
    <message>
        <source>No rounds yet</source>
        <translation>Jeszcze nie było rund</translation>
    </message>
    <message>
        <source>Grabbing answers</source>
        <translation>Zbieram odpowiedzi</translation>
    </message>
    <message>
        <source>Checking for valid words</source>
        <translation>Sprawdzam poprawne słowa</translation>
    </message>
    <message>
        <source>Calculating Scores</source>
        <translation>Liczę punkty</translation>
    </message>
    <message>
        <source>Showing Scores</source>
        <translation>Pokazuję punkty</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Select a word for next round ...</source>
        <translation>Wybierz słowo na następną rundę ...</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Pokaż słowo</translation>
    </message>
    <message>
        <source>Checking answers ...</source>
        <translation>Sprawdzam odpowiedzi ...</translation>
    </message>
    <message>
        <source>Please select a new word for the next round first.</source>
        <translation>Najpierw wybierz nowe słowo na następną rundę.</translation>
    </message>
    <message>
        <source>Surely you don&apos;t want to use the same word again</source>
        <translation>Chyba nie chcesz znowu tego samego słowa</translation>
    </message>
    <message>
        <source>You need to select a word first then I&apos;ll be happy to show it.</source>
        <translation>Najpierw wybierz słowo, a chętnie je pokażę.</translation>
    </message>
    <message>
        <source>What an I supposed to do - guess?</source>
        <translation>Co mam zrobić – zgadywać?</translation>
    </message>
    <message>
        <source>The chat is not connected. Start the round anyway?</source>
        <translation>Czat nie jest połączony. Zacząć rundę mimo to?</translation>
    </message>
    <message>
        <source>Talking to yourself?</source>
        <translation>Mówisz do siebie?</translation>
    </message>
    <message>
        <source>Counting Down ...</source>
        <translation>Odliczanie ...</translation>
    </message>
    <message>
        <source>Sending the letters ...</source>
        <translation>Wysyłam litery ...</translation>
    </message>
    <message>
        <source>Slow network: round started late</source>
        <translation>Wolna sieć: runda zaczęła się z opóźnieniem</translation>
    </message>
    <message>
        <source>Show Word Again</source>
        <translation>Pokaż ponownie</translation>
    </message>
    <message>
        <source>You cannot change the time limit while a round is in progress - people would just get mad at you.</source>
        <translation>W trakcie rundy nie możesz zmienić czasu – ludzie by się na ciebie wściekli.</translation>
    </message>
    <message>
        <source>Stop That!!!</source>
        <translation>Przestań!!!</translation>
    </message>
    <message>
        <source>Home page and address</source>
        <translation>Strona i adres</translation>
    </message>
    <message>
        <source>Where can players get this program? Said at the first round and by Corvane Page. Leave it empty to say nothing.</source>
        <translation>Skąd gracze mogą wziąć ten program? Mówione w pierwszej rundzie i przez „Stronę Corvane”. Zostaw puste, by nic nie mówić.</translation>
    </message>
    <message>
        <source>Where may players write about a rejected word? Said with the rules. Leave it empty to say nothing.</source>
        <translation>Gdzie gracze mogą pisać w sprawie odrzuconego słowa? Mówione z zasadami. Zostaw puste, by nic nie mówić.</translation>
    </message>
    <message>
        <source>Home page and address kept</source>
        <translation>Strona i adres zapisane</translation>
    </message>
    <message>
        <source>Corvane Lexitile Version 1.0</source>
        <translation>Corvane Lexitile wersja 1.0</translation>
    </message>
    <message>
        <source>Minutes allowed </source>
        <translation>Minuty </translation>
    </message>
    <message>
        <source>Rejumble</source>
        <translation>Tasuj</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Random Word</source>
        <translation>Losuj słowo</translation>
    </message>
    <message>
        <source>Delete Word</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>About Lexitile</source>
        <translation>O programie Lexitile</translation>
    </message>
    <message>
        <source>This program comes with no warranty of any kind, to the extent permitted by law.</source>
        <translation>Ten program nie ma żadnej gwarancji, w granicach dozwolonych przez prawo.</translation>
    </message>
    <message>
        <source>This program requires that you have Microsoft Word installed as it uses that software&apos;s spell checking capability.</source>
        <translation>Ten program wymaga zainstalowanego Microsoft Word, bo korzysta z jego sprawdzania pisowni.</translation>
    </message>
    <message>
        <source>This program has been tested only in Dreamscape using Windows 98 and Word 2000. There is no guarantee that it will function properly in any other VZones world or withe any other version of Windows or Word.</source>
        <translation>Ten program testowano tylko w Dreamscape z Windows 98 i Word 2000. Nie ma gwarancji, że zadziała poprawnie w innym świecie VZones ani z inną wersją Windows lub Worda.</translation>
    </message>
    <message>
        <source>These are the jumbled letters of the word for this round.</source>
        <translation>To przetasowane litery słowa tej rundy.</translation>
    </message>
    <message>
        <source>Use this drop down list to select the number minutes players have to submit their words</source>
        <translation>Wybierz z tej listy, ile minut gracze mają na wysłanie słów</translation>
    </message>
    <message>
        <source>This is the chosen word for this round</source>
        <translation>To słowo wybrane na tę rundę</translation>
    </message>
    <message>
        <source>Click as often as you like to rejumble the letters of the chosen word</source>
        <translation>Klikaj, ile chcesz, by przetasować litery wybranego słowa</translation>
    </message>
    <message>
        <source>Click to show the word to all the players and start the game.</source>
        <translation>Kliknij, by pokazać słowo wszystkim graczom i zacząć grę.</translation>
    </message>
    <message>
        <source>Click as often as you liske to select a random word form the list</source>
        <translation>Klikaj, ile chcesz, by wylosować słowo z listy</translation>
    </message>
    <message>
        <source>Click to delete the highlighted word from the list</source>
        <translation>Kliknij, by usunąć zaznaczone słowo z listy</translation>
    </message>
    <message>
        <source>Click to add the word in the box below to the list</source>
        <translation>Kliknij, by dodać do listy słowo z pola poniżej</translation>
    </message>
    <message>
        <source>Click any word on this list to select it - or click the &apos;Random Word&apos; button</source>
        <translation>Kliknij słowo na liście, by je wybrać – albo kliknij „Losuj słowo”</translation>
    </message>
    <message>
        <source>These are the player scores for the current round</source>
        <translation>To punkty graczy w tej rundzie</translation>
    </message>
    <message>
        <source>These are the player cumulative scores over the rounds played so far</source>
        <translation>To łączne punkty graczy z dotychczasowych rund</translation>
    </message>
    <message>
        <source>Click to show the scores for this round</source>
        <translation>Kliknij, by pokazać punkty tej rundy</translation>
    </message>
    <message>
        <source>Click to show the scores so far</source>
        <translation>Kliknij, by pokazać dotychczasowe punkty</translation>
    </message>
    <message>
        <source>This is the time elapsed since you started the round</source>
        <translation>To czas od początku rundy</translation>
    </message>
    <message>
        <source>Click to spell check the chosen word</source>
        <translation>Kliknij, by sprawdzić pisownię wybranego słowa</translation>
    </message>
    <message>
        <source>Spell Checking in process...</source>
        <translation>Sprawdzanie pisowni...</translation>
    </message>
    <message>
        <source>Error launching spell checker utility</source>
        <translation>Błąd przy uruchamianiu sprawdzania pisowni</translation>
    </message>
    <message>
        <source>You cannot check words while a round is in progress.</source>
        <translation>W trakcie rundy nie możesz sprawdzać słów.</translation>
    </message>
    <message>
        <source>Too late!</source>
        <translation>Za późno!</translation>
    </message>
    <message>
        <source>Result of spell check</source>
        <translation>Wynik sprawdzania</translation>
    </message>
    <message>
        <source>Do you want to show these results to the players?</source>
        <translation>Pokazać te wyniki graczom?</translation>
    </message>
    <message>
        <source>Results of Spell Checker Test</source>
        <translation>Wyniki testu sprawdzania pisowni</translation>
    </message>
    <message>
        <source>Creating Word List</source>
        <translation>Tworzę listę słów</translation>
    </message>
    <message>
        <source>You cannot mess with the word list while a round is in progress.</source>
        <translation>W trakcie rundy nie ruszaj listy słów.</translation>
    </message>
    <message>
        <source>SLAP ON THE WRIST</source>
        <translation>PO ŁAPACH</translation>
    </message>
    <message>
        <source>Restore Default WordList</source>
        <translation>Przywróć domyślną listę</translation>
    </message>
    <message>
        <source>This will restore the default list of words</source>
        <translation>Zostanie przywrócona domyślna lista słów:</translation>
    </message>
    <message>
        <source>which will overwrite any words</source>
        <translation>znikną słowa, które</translation>
    </message>
    <message>
        <source>you have added and restore any</source>
        <translation>dodałeś, a wrócą te, które</translation>
    </message>
    <message>
        <source>you have deleted from the default list.</source>
        <translation>usunąłeś z domyślnej listy.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>Na pewno?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Please enter a file name</source>
        <translation>Podaj nazwę pliku</translation>
    </message>
    <message>
        <source>A file name would be nice.</source>
        <translation>Przydałaby się nazwa pliku.</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file?</source>
        <translation>Zastąpić istniejący plik?</translation>
    </message>
    <message>
        <source>File already exits.</source>
        <translation>Plik już istnieje.</translation>
    </message>
    <message>
        <source>A word list is kept in the game&apos;s own folder, so its name cannot contain &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters. Please choose another name.</source>
        <translation>Lista słów leży w folderze gry, więc jej nazwa nie może zawierać „/”, „\”, „..” ani znaków sterujących. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Stay where you are!</source>
        <translation>Zostań tam, gdzie jesteś!</translation>
    </message>
    <message>
        <source>This is not something you want to do while you have a games in progress - believe me!</source>
        <translation>Tego nie chcesz robić w trakcie gry – uwierz mi!</translation>
    </message>
    <message>
        <source>Warning, Warning, Warning!!!</source>
        <translation>Uwaga, uwaga, uwaga!!!</translation>
    </message>
    <message>
        <source>Spell check the entire word list?</source>
        <translation>Sprawdzić całą listę słów?</translation>
    </message>
    <message>
        <source>This procedure will spell check every word on your current wordlist and remove those words rejected by the spell checker.</source>
        <translation>Każde słowo z obecnej listy zostanie sprawdzone, a słowa odrzucone przez słownik zostaną usunięte.</translation>
    </message>
    <message>
        <source>If the word list is very long then this could take some time and it&apos;s not a good idea to do it while you have a game in progress.</source>
        <translation>Przy bardzo długiej liście może to chwilę potrwać i nie warto tego robić w trakcie gry.</translation>
    </message>
    <message>
        <source>You do have the option to spell check your chosen word with the &apos;Check&apos; button and this will be much faster and less disruptive if you are in the middle of a game.</source>
        <translation>Możesz też sprawdzić tylko wybrane słowo przyciskiem „Sprawdź”; w środku gry to dużo szybsze i mniej przeszkadza.</translation>
    </message>
    <message>
        <source>If you are planning to spell check the default list of 9000 words note the following please ...</source>
        <translation>Jeśli chcesz sprawdzić domyślną listę 9000 słów, zwróć uwagę na to ...</translation>
    </message>
    <message>
        <source>    1. The words were all selected from the official Hoyle WordOX dictionary.</source>
        <translation>    1. Wszystkie słowa pochodzą z oficjalnego słownika Hoyle WordOX.</translation>
    </message>
    <message>
        <source>    2. Despite this your spell checker will reject about one third of them.</source>
        <translation>    2. Mimo to twój słownik odrzuci około jednej trzeciej.</translation>
    </message>
    <message>
        <source>    3. This program excludes the parent nine letter word from in-game spell checking.</source>
        <translation>    3. W trakcie gry program nie sprawdza samego dziewięcioliterowego słowa.</translation>
    </message>
    <message>
        <source>    4. Rejected words will be saved in the file &apos;badspelling.txt&apos; in the same directory as your game.</source>
        <translation>    4. Odrzucone słowa trafią do pliku „badspelling.txt” w folderze gry.</translation>
    </message>
    <message>
        <source>           You can copy and paste them into Word, run a spell check and add them to your custom dictionary.</source>
        <translation>           Możesz je wkleić do Worda, sprawdzić i dodać do własnego słownika.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue ?</source>
        <translation>Na pewno kontynuować?</translation>
    </message>
    <message>
        <source>No words were rejected.</source>
        <translation>Żadne słowo nie zostało odrzucone.</translation>
    </message>
    <message>
        <source>Spell check complete</source>
        <translation>Sprawdzanie zakończone</translation>
    </message>
    <message>
        <source>You cannot add a word while a round is in progress.</source>
        <translation>W trakcie rundy nie możesz dodać słowa.</translation>
    </message>
    <message>
        <source>Keep your eye on the game.</source>
        <translation>Skup się na grze.</translation>
    </message>
    <message>
        <source>The word does not have nine letters</source>
        <translation>Słowo nie ma dziewięciu liter</translation>
    </message>
    <message>
        <source>Can&apos;t you count???</source>
        <translation>Nie umiesz liczyć???</translation>
    </message>
    <message>
        <source>The word contains invalid characters. Only the letters A-Z are allowed.</source>
        <translation>Słowo zawiera niedozwolone znaki. Dozwolone są tylko litery A–Z.</translation>
    </message>
    <message>
        <source>That&apos;s not a word!!!</source>
        <translation>To nie jest słowo!!!</translation>
    </message>
    <message>
        <source>The word is already on the list. There&apos;s not much sense in having it twice</source>
        <translation>To słowo już jest na liście. Dwa razy nie ma sensu</translation>
    </message>
    <message>
        <source>I beat you to it!!!</source>
        <translation>Byłem szybszy!!!</translation>
    </message>
    <message>
        <source>The spellchecker does not recognise this word. Do you want to add it anyway?</source>
        <translation>Słownik nie zna tego słowa. Dodać je mimo to?</translation>
    </message>
    <message>
        <source>Spell Check Error</source>
        <translation>Błąd sprawdzania pisowni</translation>
    </message>
    <message>
        <source>You cannot delete a word while a round is in progress.</source>
        <translation>W trakcie rundy nie możesz usunąć słowa.</translation>
    </message>
    <message>
        <source>Naughty naughty</source>
        <translation>Nie ładnie</translation>
    </message>
    <message>
        <source>No home page set: Options &gt; Home page and address</source>
        <translation>Brak strony: Opcje &gt; Strona i adres</translation>
    </message>
    <message>
        <source>The world did not accept the text</source>
        <translation>Świat nie przyjął tekstu</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runda %1</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>Słowa: %1</translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation>Słowa: %1</translation>
    </message>
    <message>
        <source>%1 words, %2 points</source>
        <translation>Słowa: %1, punkty: %2</translation>
    </message>
    <message>
        <source>%1 words, %2 point</source>
        <translation>Słowa: %1, punkty: %2</translation>
    </message>
    <message>
        <source>%1 word, %2 points</source>
        <translation>Słowa: %1, punkty: %2</translation>
    </message>
    <message>
        <source>%1 word, %2 point</source>
        <translation>Słowa: %1, punkty: %2</translation>
    </message>
    <message>
        <source>%1 words, %2 points possible</source>
        <translation>Możliwe słowa: %1, punkty: %2</translation>
    </message>
    <message>
        <source>%1 words, %2 point possible</source>
        <translation>Możliwe słowa: %1, punkty: %2</translation>
    </message>
    <message>
        <source>%1 word, %2 points possible</source>
        <translation>Możliwe słowa: %1, punkty: %2</translation>
    </message>
    <message>
        <source>%1 word, %2 point possible</source>
        <translation>Możliwe słowa: %1, punkty: %2</translation>
    </message>
    <message>
        <source>Misspelled Words: %1</source>
        <translation>Błędnie napisane słowa: %1</translation>
    </message>
    <message>
        <source>Misspelled words found: %1</source>
        <translation>Znalezione błędne słowa: %1</translation>
    </message>
    <message>
        <source>Now playing in %1</source>
        <translation>Teraz gramy w języku: %1</translation>
    </message>
    <message>
        <source>None fits: %1</source>
        <translation>Nic nie pasuje: %1</translation>
    </message>
    <message>
        <source>Community server</source>
        <translation>Serwer społeczności</translation>
    </message>
    <message>
        <source>Trying the server...</source>
        <translation>Próbuję serwera...</translation>
    </message>
    <message>
        <source>Connected: this card can keep its rounds there.</source>
        <translation>Połączono: ta karta może tam trzymać swoje rundy.</translation>
    </message>
    <message>
        <source>Test &amp;connection</source>
        <translation>Sprawdź &amp;połączenie</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Baza danych:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Użytkownik:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>&amp;TLS:</source>
        <translation>&amp;TLS:</translation>
    </message>
    <message>
        <source>Fill in the host, the database and the user first.</source>
        <translation>Najpierw wpisz hosta, bazę danych i użytkownika.</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Dziś wieczorem</translation>
    </message>
    <message>
        <source>This season</source>
        <translation>Ten sezon</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Wszech czasów</translation>
    </message>
    <message>
        <source>This season: %1</source>
        <translation>Ten sezon: %1</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Prowadzący</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Świat</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Top score</source>
        <translation>Najlepszy wynik</translation>
    </message>
    <message>
        <source>Reading the community server...</source>
        <translation>Czytam serwer społeczności...</translation>
    </message>
    <message>
        <source>Up to date with the community server.</source>
        <translation>Zgodne z serwerem społeczności.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Społeczność</translation>
    </message>
    <message>
        <source>Password of %1 on the community server %2:</source>
        <translation>Hasło %1 na serwerze społeczności %2:</translation>
    </message>
    <message>
        <source>No keyring answers here, so the community server&apos;s password is asked each session.</source>
        <translation>Żaden pęk kluczy tu nie odpowiada, więc hasło serwera społeczności jest pytane w każdej sesji.</translation>
    </message>
    <message>
        <source>Community server...</source>
        <translation>Serwer społeczności...</translation>
    </message>
    <message>
        <source>Corvane Lexitile Help</source>
        <translation>Pomoc Corvane Lexitile</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Słowa</translation>
    </message>
    <message>
        <source>Best word</source>
        <translation>Najlepsze słowo</translation>
    </message>
    <message>
        <source>Nine-letter words</source>
        <translation>Słowa dziewięcioliterowe</translation>
    </message>
    <message>
        <source>Making the %1 word list from the system&apos;s words...</source>
        <translation>Tworzę listę słów (%1) ze słów systemu...</translation>
    </message>
    <message>
        <source>No %1 word list could be made: the system&apos;s word list has no nine-letter words the dictionary accepts.</source>
        <translation>Nie udało się utworzyć listy (%1): lista systemu nie ma dziewięcioliterowych słów przyjmowanych przez słownik.</translation>
    </message>
    <message>
        <source>Needs the Debian packages: %1</source>
        <translation>Wymaga pakietów Debiana: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Listy słów</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Host help</source>
        <translation>Pomoc dla prowadzącego</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Pisownia</translation>
    </message>
    <message>
        <source>Avies</source>
        <translation>Awatary</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>Podpowiedzi</translation>
    </message>
    <message>
        <source>Enabled (show text boxes explaining each function on the card)</source>
        <translation>Włączone (teksty objaśniające każdą funkcję karty)</translation>
    </message>
    <message>
        <source>Disabled (hide text boxes explaining each function on the card)</source>
        <translation>Wyłączone (bez objaśnień na karcie)</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Rozmiar karty</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Większy</translation>
    </message>
    <message>
        <source>Home page and address...</source>
        <translation>Strona i adres...</translation>
    </message>
    <message>
        <source>Master Avy List</source>
        <translation>Wszystkie awatary</translation>
    </message>
    <message>
        <source>Banned avatars</source>
        <translation>Zablokowane awatary</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Spot Prize Result</source>
        <translation>Losuj nagrodę</translation>
    </message>
    <message>
        <source>Corvane Page</source>
        <translation>Strona Corvane</translation>
    </message>
    <message>
        <source>Ban Player [ingnore]</source>
        <translation>Zablokuj gracza [ignoruj]</translation>
    </message>
    <message>
        <source>Un-Ban Player</source>
        <translation>Odblokuj gracza</translation>
    </message>
    <message>
        <source>Show Banned Avatars</source>
        <translation>Pokaż zablokowane awatary</translation>
    </message>
    <message>
        <source>Clear Banned List</source>
        <translation>Wyczyść listę zablokowanych</translation>
    </message>
    <message>
        <source>Show All Players</source>
        <translation>Pokaż wszystkich graczy</translation>
    </message>
    <message>
        <source>Rating the word list ...</source>
        <translation>Oceniam listę ...</translation>
    </message>
    <message>
        <source>Words possible</source>
        <translation>Możliwe słowa</translation>
    </message>
    <message>
        <source>Any word</source>
        <translation>Dowolne słowo</translation>
    </message>
    <message>
        <source>At least 30 possible words</source>
        <translation>Co najmniej 30 możliwych słów</translation>
    </message>
    <message>
        <source>At most 15 possible words</source>
        <translation>Najwyżej 15 możliwych słów</translation>
    </message>
    <message>
        <source>What was possible</source>
        <translation>Co było możliwe</translation>
    </message>
    <message>
        <source>Say what was possible after the scores</source>
        <translation>Po punktach powiedz, co było możliwe</translation>
    </message>
    <message>
        <source>The practice players are unavailable: the word list %1 could not be read.</source>
        <translation>Brak graczy treningowych: nie udało się odczytać listy słów %1.</translation>
    </message>
    <message>
        <source>Save results page</source>
        <translation>Zapisz stronę wyników</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Strona WWW (*.html)</translation>
    </message>
    <message>
        <source>Results page saved</source>
        <translation>Strona wyników zapisana</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Wyniki...</translation>
    </message>
    <message>
        <source>Save results page...</source>
        <translation>Zapisz stronę wyników...</translation>
    </message>
    <message>
        <source>Season leaders</source>
        <translation>Liderzy sezonu</translation>
    </message>
    <message>
        <source>New season...</source>
        <translation>Nowy sezon...</translation>
    </message>
    <message>
        <source>Lexitile results</source>
        <translation>Wyniki Lexitile</translation>
    </message>
    <message>
        <source>Tonight&apos;s chart</source>
        <translation>Wykres wieczoru</translation>
    </message>
    <message>
        <source>Round words</source>
        <translation>Słowa rundy</translation>
    </message>
    <message>
        <source>Leaderboards of:</source>
        <translation>Rankingi dla:</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Wszystkie języki</translation>
    </message>
    <message>
        <source>Running totals tonight</source>
        <translation>Stan punktów wieczoru</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runda</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Litera %1</translation>
    </message>
    <message>
        <source>Chosen Word</source>
        <translation>Wybrane słowo</translation>
    </message>
    <message>
        <source>Chosen word</source>
        <translation>Wybrane słowo</translation>
    </message>
    <message>
        <source>Minutes allowed</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>Scores this round</source>
        <translation>Punkty w rundzie</translation>
    </message>
    <message>
        <source>Scores so far</source>
        <translation>Punkty łącznie</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Zasady</translation>
    </message>
    <message>
        <source>Rejected words</source>
        <translation>Odrzucone słowa</translation>
    </message>
    <message>
        <source>Accepted words</source>
        <translation>Przyjęte słowa</translation>
    </message>
    <message>
        <source>Round:</source>
        <translation>Runda:</translation>
    </message>
    <message>
        <source>Accept from now on</source>
        <translation>Odtąd przyjmuj</translation>
    </message>
    <message>
        <source>Refuse from now on</source>
        <translation>Odtąd odrzucaj</translation>
    </message>
    <message>
        <source>Take off the house lists</source>
        <translation>Zdejmij z list domowych</translation>
    </message>
    <message>
        <source>Correct this round</source>
        <translation>Popraw tę rundę</translation>
    </message>
    <message>
        <source>Say the correction in the chat</source>
        <translation>Ogłoś poprawkę na czacie</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Werdykt</translation>
    </message>
    <message>
        <source>House list</source>
        <translation>Lista domowa</translation>
    </message>
    <message>
        <source>Round %1 · %2 · %3%4</source>
        <translation>Runda %1 · %2 · %3%4</translation>
    </message>
    <message>
        <source>Words of the round</source>
        <translation>Słowa rundy</translation>
    </message>
    <message>
        <source>Saved word lists</source>
        <translation>Zapisane listy słów</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Rozszerzenie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Save Current Word List</source>
        <translation>Zapisz obecną listę</translation>
    </message>
    <message>
        <source>Open Saved Word List</source>
        <translation>Otwórz zapisaną listę</translation>
    </message>
    <message>
        <source>Delete Saved Word List(s)</source>
        <translation>Usuń zapisane listy</translation>
    </message>
    <message>
        <source>No keyring answers here, so the token is not kept: paste it each time.</source>
        <translation>Żaden pęk kluczy tu nie odpowiada, więc token nie jest zapamiętywany: wklejaj go za każdym razem.</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista słów</translation>
    </message>
    <message>
        <source>Word to add</source>
        <translation>Słowo do dodania</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Liczba słów</translation>
    </message>
    <message>
        <source>Restore Default Word List</source>
        <translation>Przywróć domyślną listę</translation>
    </message>
    <message>
        <source>Test Spell Checker</source>
        <translation>Testuj sprawdzanie pisowni</translation>
    </message>
    <message>
        <source>Say &apos;Using American&apos;</source>
        <translation>Powiedz „Using American”</translation>
    </message>
    <message>
        <source>Say &apos;Using British&apos;</source>
        <translation>Powiedz „Using British”</translation>
    </message>
    <message>
        <source>Spell check current list and remove rejected words</source>
        <translation>Sprawdź listę i usuń odrzucone słowa</translation>
    </message>
    <message>
        <source>Practice world</source>
        <translation>Świat treningowy</translation>
    </message>
    <message>
        <source>Chat network</source>
        <translation>Sieć czatu</translation>
    </message>
    <message>
        <source>Chat network (IRC)</source>
        <translation>Sieć czatu (IRC)</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Paste the bot&apos;s token first (Discord&apos;s developer portal, Bot page).</source>
        <translation>Najpierw wklej token bota (portal deweloperów Discorda, strona Bot).</translation>
    </message>
    <message>
        <source>(choose a channel)</source>
        <translation>(wybierz kanał)</translation>
    </message>
    <message>
        <source>usual</source>
        <translation>zwykły</translation>
    </message>
    <message>
        <source>No computer players: the players are whoever types below.</source>
        <translation>Bez graczy komputerowych: gra ten, kto pisze poniżej.</translation>
    </message>
    <message>
        <source>%1 computer players answer each round by ESP.</source>
        <translation>Gracze komputerowi (%1) odpowiadają w każdej rundzie przez ESP.</translation>
    </message>
    <message>
        <source>The world client settings could not be saved: </source>
        <translation>Nie udało się zapisać ustawień świata: </translation>
    </message>
    <message>
        <source>in use: %1</source>
        <translation>w użyciu: %1</translation>
    </message>
    <message>
        <source>Somebody got there first</source>
        <translation>Ktoś był pierwszy</translation>
    </message>
    <message>
        <source>The nick %1 was taken, so you are %2 on this server. Players must send their words to %2 (/msg %2 words).</source>
        <translation>Nick %1 był zajęty, więc na tym serwerze jesteś %2. Gracze muszą wysyłać słowa do %2 (/msg %2 słowa).</translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation>Stan połączenia</translation>
    </message>
    <message>
        <source>&amp;World:</source>
        <translation>&amp;Świat:</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>&amp;Computer players:</source>
        <translation>&amp;Gracze komputerowi:</translation>
    </message>
    <message>
        <source>Computer players</source>
        <translation>Gracze komputerowi</translation>
    </message>
    <message>
        <source>Host avatar:</source>
        <translation>Awatar prowadzącego:</translation>
    </message>
    <message>
        <source>Host avatar name</source>
        <translation>Nazwa awatara prowadzącego</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Imię gracza</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>words to send</source>
        <translation>słowa do wysłania</translation>
    </message>
    <message>
        <source>ESP to host</source>
        <translation>ESP do prowadzącego</translation>
    </message>
    <message>
        <source>Say in public</source>
        <translation>Powiedz publicznie</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>&amp;TLS (encrypted)</source>
        <translation>&amp;TLS (szyfrowane)</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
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
        <translation>Nick w użyciu</translation>
    </message>
    <message>
        <source>&amp;Nick:</source>
        <translation>&amp;Nick:</translation>
    </message>
    <message>
        <source>C&amp;hannel:</source>
        <translation>&amp;Kanał:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>only if the server asks for one</source>
        <translation>tylko gdy serwer o nie prosi</translation>
    </message>
    <message>
        <source>Server &amp;password:</source>
        <translation>&amp;Hasło serwera:</translation>
    </message>
    <message>
        <source>Server password</source>
        <translation>Hasło serwera</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Połącz</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Rozłącz</translation>
    </message>
    <message>
        <source>D&amp;rop waiting lines</source>
        <translation>Porzuć &amp;czekające wiersze</translation>
    </message>
    <message>
        <source>Forget what the host has said that has not gone out yet</source>
        <translation>Zapomnij, co prowadzący powiedział, a co jeszcze nie wyszło</translation>
    </message>
    <message>
        <source>Drop waiting lines</source>
        <translation>Porzuć czekające wiersze</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>paste the bot&apos;s token</source>
        <translation>wklej token bota</translation>
    </message>
    <message>
        <source>Bot &amp;token:</source>
        <translation>&amp;Token bota:</translation>
    </message>
    <message>
        <source>Bot token</source>
        <translation>Token bota</translation>
    </message>
    <message>
        <source>Re&amp;connect</source>
        <translation>Połącz &amp;ponownie</translation>
    </message>
    <message>
        <source>The host avatar&apos;s name cannot be empty or hold a colon.</source>
        <translation>Nazwa awatara prowadzącego nie może być pusta ani zawierać dwukropka.</translation>
    </message>
    <message>
        <source>Share one season with your community&apos;s other hosts. Every round stays on this computer too; leave the host empty to keep them here only.</source>
        <translation>Dziel jeden sezon z innymi prowadzącymi w twojej społeczności. Każda runda zostaje też na tym komputerze; zostaw hosta pustego, by trzymać je tylko tutaj.</translation>
    </message>
    <message>
        <source>Select a word for this round</source>
        <translation>Wybierz słowo na tę rundę</translation>
    </message>
    <message>
        <source>Rating stopped; the list is as it was</source>
        <translation>Ocena przerwana; lista została bez zmian</translation>
    </message>
    <message>
        <source>The results could not be opened; no seasons are kept.</source>
        <translation>Nie udało się otworzyć wyników; sezony nie są zapisywane.</translation>
    </message>
    <message>
        <source>For help, choose File &gt; Help &gt; Host help; the README beside the program says where its files are kept.</source>
        <translation>Pomoc: Plik &gt; Pomoc &gt; Pomoc dla prowadzącego; plik README obok programu mówi, gdzie są jego pliki.</translation>
    </message>
    <message>
        <source>The results could not be opened; there is nothing to show.</source>
        <translation>Nie udało się otworzyć wyników; nie ma nic do pokazania.</translation>
    </message>
    <message>
        <source>Loading the %1 dictionary and words...</source>
        <translation>Wczytywanie słownika i słów: %1...</translation>
    </message>
    <message>
        <source>Say &apos;Using new German&apos;</source>
        <translation>Powiedz „niemiecki, nowa pisownia”</translation>
    </message>
    <message>
        <source>Say &apos;Using classical French&apos;</source>
        <translation>Powiedz „klasyczny francuski”</translation>
    </message>
    <message>
        <source>Say &apos;Using Dutch of the Netherlands&apos;</source>
        <translation>Powiedz „niderlandzki z Holandii”</translation>
    </message>
    <message>
        <source>Say &apos;Using Portuguese of Portugal&apos;</source>
        <translation>Powiedz „portugalski z Portugalii”</translation>
    </message>
</context>
<context>
    <name>CardLanguageMenu</name>
    <message>
        <source>Card language (from the next start)</source>
        <translation>Język karty (od następnego uruchomienia)</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Jak pulpit</translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>Lexitile live</source>
        <translation>Lexitile na żywo</translation>
    </message>
    <message>
        <source>Waiting for the host</source>
        <translation>Czekamy na prowadzącego</translation>
    </message>
    <message>
        <source>Next round soon</source>
        <translation>Zaraz następna runda</translation>
    </message>
    <message>
        <source>Hosted by %1</source>
        <translation>Prowadzi: %1</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runda %1</translation>
    </message>
    <message>
        <source>Answered: %1</source>
        <translation>Odpowiedzi: %1</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>Czas minął</translation>
    </message>
    <message>
        <source>Scores of the round</source>
        <translation>Punkty rundy</translation>
    </message>
    <message>
        <source>Nobody answered</source>
        <translation>Nikt nie odpowiedział</translation>
    </message>
    <message>
        <source>Tonight&apos;s leaders</source>
        <translation>Liderzy wieczoru</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Dziś wieczorem</translation>
    </message>
    <message>
        <source>What was possible</source>
        <translation>Co było możliwe</translation>
    </message>
    <message>
        <source>%1 words, %2 points</source>
        <translation>Słowa: %1, punkty: %2</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>Najdłuższe</translation>
    </message>
    <message>
        <source>Nobody found these</source>
        <translation>Tych nikt nie znalazł</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>i jeszcze %1</translation>
    </message>
</context>
</TS>

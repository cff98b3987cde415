<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Card</name>
    <message>
        <source>Welcome back</source>
        <translation>Willkommen zurück</translation>
    </message>
    <message>
        <source>You cannot change a word or rejumble it until this round is over. That would be silly!</source>
        <translation>Bis diese Runde vorbei ist, kannst du das Wort weder wechseln noch neu mischen. Das wäre ja albern!</translation>
    </message>
    <message>
        <source>Are you checking to see if I&apos;m awake?</source>
        <translation>Willst du testen, ob ich wach bin?</translation>
    </message>
    <message>
        <source>You cannot change words while a round is in progress. People would get all confused.</source>
        <translation>Während einer Runde kannst du keine Wörter wechseln. Da käme ja jeder durcheinander.</translation>
    </message>
    <message>
        <source>Don&apos;t be daft!</source>
        <translation>Sei nicht albern!</translation>
    </message>
    <message>
        <source>This entry cannot be shown: a word of this game has nine letters, A to Z only. It stays on the list.</source>
        <translation>Dieser Eintrag kann nicht gezeigt werden: Ein Wort dieses Spiels hat neun Buchstaben, nur A bis Z. Er bleibt auf der Liste.</translation>
    </message>
    <message>
        <source>That one won&apos;t play!</source>
        <translation>Das lässt sich nicht spielen!</translation>
    </message>
    <message>
        <source>No word on the list can be played</source>
        <translation>Kein Wort der Liste ist spielbar</translation>
    </message>
    <message>
        <source>House lists</source>
        <translation>Hauslisten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Change the language between rounds.</source>
        <translation>Wechsle die Sprache zwischen den Runden.</translation>
    </message>
    <message>
        <source>Correct a round</source>
        <translation>Runde berichtigen</translation>
    </message>
    <message>
        <source>A round is running. Close anyway? This round will not be scored.</source>
        <translation>Eine Runde läuft. Trotzdem schließen? Diese Runde wird nicht gewertet.</translation>
    </message>
    <message>
        <source>Leaving already?</source>
        <translation>Schon gehen?</translation>
    </message>
    <message>
        <source>You cannot exit in the middle of a game. Please wait until the round is finished.</source>
        <translation>Mitten im Spiel kannst du nicht beenden. Bitte warte, bis die Runde vorbei ist.</translation>
    </message>
    <message>
        <source>Ban a Player</source>
        <translation>Spieler sperren</translation>
    </message>
    <message>
        <source>Un-Ban a Player</source>
        <translation>Sperre aufheben</translation>
    </message>
    <message>
        <source>Click Avatar name to ban</source>
        <translation>Zum Sperren Namen anklicken</translation>
    </message>
    <message>
        <source>Click Avatar name to un-ban</source>
        <translation>Zum Entsperren Namen anklicken</translation>
    </message>
    <message>
        <source>There are no words on the list to rate.</source>
        <translation>Auf der Liste stehen keine Wörter zum Bewerten.</translation>
    </message>
    <message>
        <source>Rate the word list</source>
        <translation>Wortliste bewerten</translation>
    </message>
    <message>
        <source>Counting words ...</source>
        <translation>Zähle Wörter ...</translation>
    </message>
    <message>
        <source>No word lists to count from</source>
        <translation>Keine Wortlisten zum Zählen</translation>
    </message>
    <message>
        <source>No spell checker to count with</source>
        <translation>Keine Rechtschreibprüfung zum Zählen</translation>
    </message>
    <message>
        <source>What was possible is told when the round is over</source>
        <translation>Was möglich war, kommt nach der Runde</translation>
    </message>
    <message>
        <source>What was possible is told after a round</source>
        <translation>Was möglich war, kommt nach einer Runde</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Hoppla</translation>
    </message>
    <message>
        <source>New Season</source>
        <translation>Neue Saison</translation>
    </message>
    <message>
        <source>A season needs a name.</source>
        <translation>Eine Saison braucht einen Namen.</translation>
    </message>
    <message>
        <source>No rounds yet</source>
        <translation>Noch keine Runden</translation>
    </message>
    <message>
        <source>Grabbing answers</source>
        <translation>Sammle Antworten</translation>
    </message>
    <message>
        <source>Checking for valid words</source>
        <translation>Prüfe gültige Wörter</translation>
    </message>
    <message>
        <source>Calculating Scores</source>
        <translation>Berechne Punkte</translation>
    </message>
    <message>
        <source>Showing Scores</source>
        <translation>Zeige Punkte</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Select a word for next round ...</source>
        <translation>Wähle ein Wort für die nächste Runde ...</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Wort zeigen</translation>
    </message>
    <message>
        <source>Checking answers ...</source>
        <translation>Prüfe Antworten ...</translation>
    </message>
    <message>
        <source>Please select a new word for the next round first.</source>
        <translation>Bitte wähle zuerst ein neues Wort für die nächste Runde.</translation>
    </message>
    <message>
        <source>Surely you don&apos;t want to use the same word again</source>
        <translation>Du willst doch nicht dasselbe Wort noch einmal nehmen</translation>
    </message>
    <message>
        <source>You need to select a word first then I&apos;ll be happy to show it.</source>
        <translation>Wähle zuerst ein Wort, dann zeige ich es gern.</translation>
    </message>
    <message>
        <source>What an I supposed to do - guess?</source>
        <translation>Was soll ich denn tun – raten?</translation>
    </message>
    <message>
        <source>The chat is not connected. Start the round anyway?</source>
        <translation>Der Chat ist nicht verbunden. Die Runde trotzdem starten?</translation>
    </message>
    <message>
        <source>Talking to yourself?</source>
        <translation>Selbstgespräche?</translation>
    </message>
    <message>
        <source>Counting Down ...</source>
        <translation>Countdown läuft ...</translation>
    </message>
    <message>
        <source>Sending the letters ...</source>
        <translation>Sende die Buchstaben ...</translation>
    </message>
    <message>
        <source>Slow network: round started late</source>
        <translation>Langsames Netz: Runde begann später</translation>
    </message>
    <message>
        <source>Show Word Again</source>
        <translation>Noch mal zeigen</translation>
    </message>
    <message>
        <source>You cannot change the time limit while a round is in progress - people would just get mad at you.</source>
        <translation>Während einer Runde kannst du die Zeit nicht ändern – die Leute würden sauer auf dich.</translation>
    </message>
    <message>
        <source>Stop That!!!</source>
        <translation>Lass das!!!</translation>
    </message>
    <message>
        <source>Home page and address</source>
        <translation>Homepage und Adresse</translation>
    </message>
    <message>
        <source>Where can players get this program? Said at the first round and by Corvane Page. Leave it empty to say nothing.</source>
        <translation>Wo bekommen Spieler dieses Programm? Wird bei der ersten Runde und mit „Corvane-Seite“ gesagt. Leer lassen, um nichts zu sagen.</translation>
    </message>
    <message>
        <source>Where may players write about a rejected word? Said with the rules. Leave it empty to say nothing.</source>
        <translation>Wohin können Spieler wegen eines abgelehnten Wortes schreiben? Wird mit den Regeln gesagt. Leer lassen, um nichts zu sagen.</translation>
    </message>
    <message>
        <source>Home page and address kept</source>
        <translation>Homepage und Adresse gespeichert</translation>
    </message>
    <message>
        <source>Corvane Lexitile Version 1.0</source>
        <translation>Corvane Lexitile Version 1.0</translation>
    </message>
    <message>
        <source>Minutes allowed </source>
        <translation>Minuten </translation>
    </message>
    <message>
        <source>Rejumble</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Random Word</source>
        <translation>Zufallswort</translation>
    </message>
    <message>
        <source>Delete Word</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>About Lexitile</source>
        <translation>Über Lexitile</translation>
    </message>
    <message>
        <source>This program comes with no warranty of any kind, to the extent permitted by law.</source>
        <translation>Dieses Programm kommt ohne jede Gewährleistung, soweit das Gesetz es zulässt.</translation>
    </message>
    <message>
        <source>This program requires that you have Microsoft Word installed as it uses that software&apos;s spell checking capability.</source>
        <translation>Dieses Programm setzt ein installiertes Microsoft Word voraus, da es dessen Rechtschreibprüfung nutzt.</translation>
    </message>
    <message>
        <source>This program has been tested only in Dreamscape using Windows 98 and Word 2000. There is no guarantee that it will function properly in any other VZones world or withe any other version of Windows or Word.</source>
        <translation>Dieses Programm wurde nur in Dreamscape mit Windows 98 und Word 2000 getestet. Es gibt keine Garantie, dass es in einer anderen VZones-Welt oder mit einer anderen Version von Windows oder Word richtig funktioniert.</translation>
    </message>
    <message>
        <source>These are the jumbled letters of the word for this round.</source>
        <translation>Das sind die gemischten Buchstaben des Wortes dieser Runde.</translation>
    </message>
    <message>
        <source>Use this drop down list to select the number minutes players have to submit their words</source>
        <translation>Wähle in dieser Liste, wie viele Minuten die Spieler für ihre Wörter haben</translation>
    </message>
    <message>
        <source>This is the chosen word for this round</source>
        <translation>Das ist das gewählte Wort dieser Runde</translation>
    </message>
    <message>
        <source>Click as often as you like to rejumble the letters of the chosen word</source>
        <translation>Klicke so oft du willst, um die Buchstaben des gewählten Wortes neu zu mischen</translation>
    </message>
    <message>
        <source>Click to show the word to all the players and start the game.</source>
        <translation>Klicke, um allen Spielern das Wort zu zeigen und das Spiel zu starten.</translation>
    </message>
    <message>
        <source>Click as often as you liske to select a random word form the list</source>
        <translation>Klicke so oft du willst, um ein zufälliges Wort aus der Liste zu wählen</translation>
    </message>
    <message>
        <source>Click to delete the highlighted word from the list</source>
        <translation>Klicke, um das markierte Wort aus der Liste zu löschen</translation>
    </message>
    <message>
        <source>Click to add the word in the box below to the list</source>
        <translation>Klicke, um das Wort im Feld darunter zur Liste hinzuzufügen</translation>
    </message>
    <message>
        <source>Click any word on this list to select it - or click the &apos;Random Word&apos; button</source>
        <translation>Klicke ein Wort dieser Liste an, um es zu wählen – oder klicke auf „Zufallswort“</translation>
    </message>
    <message>
        <source>These are the player scores for the current round</source>
        <translation>Das sind die Punkte der Spieler in dieser Runde</translation>
    </message>
    <message>
        <source>These are the player cumulative scores over the rounds played so far</source>
        <translation>Das sind die Gesamtpunkte der Spieler aus allen bisherigen Runden</translation>
    </message>
    <message>
        <source>Click to show the scores for this round</source>
        <translation>Klicke, um die Punkte dieser Runde zu zeigen</translation>
    </message>
    <message>
        <source>Click to show the scores so far</source>
        <translation>Klicke, um die bisherigen Punkte zu zeigen</translation>
    </message>
    <message>
        <source>This is the time elapsed since you started the round</source>
        <translation>Das ist die Zeit seit dem Start der Runde</translation>
    </message>
    <message>
        <source>Click to spell check the chosen word</source>
        <translation>Klicke, um die Rechtschreibung des gewählten Wortes zu prüfen</translation>
    </message>
    <message>
        <source>Spell Checking in process...</source>
        <translation>Rechtschreibprüfung läuft...</translation>
    </message>
    <message>
        <source>Error launching spell checker utility</source>
        <translation>Fehler beim Start der Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>You cannot check words while a round is in progress.</source>
        <translation>Während einer Runde kannst du keine Wörter prüfen.</translation>
    </message>
    <message>
        <source>Too late!</source>
        <translation>Zu spät!</translation>
    </message>
    <message>
        <source>Result of spell check</source>
        <translation>Ergebnis der Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Do you want to show these results to the players?</source>
        <translation>Willst du den Spielern diese Ergebnisse zeigen?</translation>
    </message>
    <message>
        <source>Results of Spell Checker Test</source>
        <translation>Ergebnisse des Tests der Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Creating Word List</source>
        <translation>Erstelle Wortliste</translation>
    </message>
    <message>
        <source>You cannot mess with the word list while a round is in progress.</source>
        <translation>Während einer Runde lässt du die Wortliste bitte in Ruhe.</translation>
    </message>
    <message>
        <source>SLAP ON THE WRIST</source>
        <translation>KLAPS AUF DIE FINGER</translation>
    </message>
    <message>
        <source>Restore Default WordList</source>
        <translation>Standard-Wortliste wiederherstellen</translation>
    </message>
    <message>
        <source>This will restore the default list of words</source>
        <translation>Damit wird die Standardliste der Wörter wiederhergestellt;</translation>
    </message>
    <message>
        <source>which will overwrite any words</source>
        <translation>dabei gehen alle Wörter verloren,</translation>
    </message>
    <message>
        <source>you have added and restore any</source>
        <translation>die du hinzugefügt hast, und alle kommen zurück,</translation>
    </message>
    <message>
        <source>you have deleted from the default list.</source>
        <translation>die du aus der Standardliste gelöscht hast.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>Willst du das wirklich?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Please enter a file name</source>
        <translation>Bitte gib einen Dateinamen ein</translation>
    </message>
    <message>
        <source>A file name would be nice.</source>
        <translation>Ein Dateiname wäre nett.</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file?</source>
        <translation>Willst du die vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <source>File already exits.</source>
        <translation>Die Datei gibt es schon.</translation>
    </message>
    <message>
        <source>A word list is kept in the game&apos;s own folder, so its name cannot contain &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters. Please choose another name.</source>
        <translation>Eine Wortliste liegt im Ordner des Spiels, daher darf ihr Name weder „/“, „\“, „..“ noch Steuerzeichen enthalten. Bitte wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>Stay where you are!</source>
        <translation>Bleib, wo du bist!</translation>
    </message>
    <message>
        <source>This is not something you want to do while you have a games in progress - believe me!</source>
        <translation>Das willst du nicht tun, während ein Spiel läuft – glaub mir!</translation>
    </message>
    <message>
        <source>Warning, Warning, Warning!!!</source>
        <translation>Achtung, Achtung, Achtung!!!</translation>
    </message>
    <message>
        <source>Spell check the entire word list?</source>
        <translation>Die ganze Wortliste prüfen?</translation>
    </message>
    <message>
        <source>This procedure will spell check every word on your current wordlist and remove those words rejected by the spell checker.</source>
        <translation>Dabei wird jedes Wort deiner aktuellen Wortliste geprüft, und die von der Rechtschreibprüfung abgelehnten Wörter werden entfernt.</translation>
    </message>
    <message>
        <source>If the word list is very long then this could take some time and it&apos;s not a good idea to do it while you have a game in progress.</source>
        <translation>Ist die Wortliste sehr lang, kann das eine Weile dauern, und während eines Spiels ist es keine gute Idee.</translation>
    </message>
    <message>
        <source>You do have the option to spell check your chosen word with the &apos;Check&apos; button and this will be much faster and less disruptive if you are in the middle of a game.</source>
        <translation>Du kannst auch nur das gewählte Wort mit dem Knopf „Prüfen“ testen; mitten im Spiel geht das viel schneller und stört weniger.</translation>
    </message>
    <message>
        <source>If you are planning to spell check the default list of 9000 words note the following please ...</source>
        <translation>Wenn du die Standardliste mit 9000 Wörtern prüfen willst, beachte bitte Folgendes ...</translation>
    </message>
    <message>
        <source>    1. The words were all selected from the official Hoyle WordOX dictionary.</source>
        <translation>    1. Alle Wörter stammen aus dem offiziellen Hoyle-WordOX-Wörterbuch.</translation>
    </message>
    <message>
        <source>    2. Despite this your spell checker will reject about one third of them.</source>
        <translation>    2. Trotzdem lehnt deine Rechtschreibprüfung etwa ein Drittel davon ab.</translation>
    </message>
    <message>
        <source>    3. This program excludes the parent nine letter word from in-game spell checking.</source>
        <translation>    3. Das Wort mit neun Buchstaben selbst prüft dieses Programm im Spiel nicht.</translation>
    </message>
    <message>
        <source>    4. Rejected words will be saved in the file &apos;badspelling.txt&apos; in the same directory as your game.</source>
        <translation>    4. Abgelehnte Wörter werden in der Datei „badspelling.txt“ im Ordner deines Spiels gespeichert.</translation>
    </message>
    <message>
        <source>           You can copy and paste them into Word, run a spell check and add them to your custom dictionary.</source>
        <translation>           Du kannst sie in Word kopieren, dort prüfen und in dein eigenes Wörterbuch aufnehmen.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue ?</source>
        <translation>Willst du wirklich weitermachen?</translation>
    </message>
    <message>
        <source>No words were rejected.</source>
        <translation>Es wurden keine Wörter abgelehnt.</translation>
    </message>
    <message>
        <source>Spell check complete</source>
        <translation>Rechtschreibprüfung fertig</translation>
    </message>
    <message>
        <source>You cannot add a word while a round is in progress.</source>
        <translation>Während einer Runde kannst du kein Wort hinzufügen.</translation>
    </message>
    <message>
        <source>Keep your eye on the game.</source>
        <translation>Konzentrier dich aufs Spiel.</translation>
    </message>
    <message>
        <source>The word does not have nine letters</source>
        <translation>Das Wort hat nicht neun Buchstaben</translation>
    </message>
    <message>
        <source>Can&apos;t you count???</source>
        <translation>Kannst du nicht zählen???</translation>
    </message>
    <message>
        <source>The word contains invalid characters. Only the letters A-Z are allowed.</source>
        <translation>Das Wort enthält ungültige Zeichen. Nur die Buchstaben A–Z sind erlaubt.</translation>
    </message>
    <message>
        <source>That&apos;s not a word!!!</source>
        <translation>Das ist doch kein Wort!!!</translation>
    </message>
    <message>
        <source>The word is already on the list. There&apos;s not much sense in having it twice</source>
        <translation>Das Wort steht schon auf der Liste. Zweimal hat wenig Sinn</translation>
    </message>
    <message>
        <source>I beat you to it!!!</source>
        <translation>Da war ich schneller!!!</translation>
    </message>
    <message>
        <source>The spellchecker does not recognise this word. Do you want to add it anyway?</source>
        <translation>Die Rechtschreibprüfung kennt dieses Wort nicht. Willst du es trotzdem hinzufügen?</translation>
    </message>
    <message>
        <source>Spell Check Error</source>
        <translation>Fehler der Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>You cannot delete a word while a round is in progress.</source>
        <translation>Während einer Runde kannst du kein Wort löschen.</translation>
    </message>
    <message>
        <source>Naughty naughty</source>
        <translation>Na, na, na</translation>
    </message>
    <message>
        <source>No home page set: Options &gt; Home page and address</source>
        <translation>Keine Homepage gesetzt: Optionen &gt; Homepage und Adresse</translation>
    </message>
    <message>
        <source>The world did not accept the text</source>
        <translation>Die Welt hat den Text nicht angenommen</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 Wörter</translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation>%1 Wort</translation>
    </message>
    <message>
        <source>%1 words, %2 points</source>
        <translation>%1 Wörter, %2 Punkte</translation>
    </message>
    <message>
        <source>%1 words, %2 point</source>
        <translation>%1 Wörter, %2 Punkt</translation>
    </message>
    <message>
        <source>%1 word, %2 points</source>
        <translation>%1 Wort, %2 Punkte</translation>
    </message>
    <message>
        <source>%1 word, %2 point</source>
        <translation>%1 Wort, %2 Punkt</translation>
    </message>
    <message>
        <source>%1 words, %2 points possible</source>
        <translation>%1 Wörter, %2 Punkte möglich</translation>
    </message>
    <message>
        <source>%1 words, %2 point possible</source>
        <translation>%1 Wörter, %2 Punkt möglich</translation>
    </message>
    <message>
        <source>%1 word, %2 points possible</source>
        <translation>%1 Wort, %2 Punkte möglich</translation>
    </message>
    <message>
        <source>%1 word, %2 point possible</source>
        <translation>%1 Wort, %2 Punkt möglich</translation>
    </message>
    <message>
        <source>Misspelled Words: %1</source>
        <translation>Falsch geschriebene Wörter: %1</translation>
    </message>
    <message>
        <source>Misspelled words found: %1</source>
        <translation>Falsch geschriebene Wörter gefunden: %1</translation>
    </message>
    <message>
        <source>Now playing in %1</source>
        <translation>Jetzt wird gespielt auf: %1</translation>
    </message>
    <message>
        <source>None fits: %1</source>
        <translation>Keins passt: %1</translation>
    </message>
    <message>
        <source>Community server</source>
        <translation>Community-Server</translation>
    </message>
    <message>
        <source>Trying the server...</source>
        <translation>Versuche den Server...</translation>
    </message>
    <message>
        <source>Connected: this card can keep its rounds there.</source>
        <translation>Verbunden: Diese Karte kann ihre Runden dort ablegen.</translation>
    </message>
    <message>
        <source>Test &amp;connection</source>
        <translation>&amp;Verbindung testen</translation>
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
        <translation>&amp;Datenbank:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>&amp;TLS:</source>
        <translation>&amp;TLS:</translation>
    </message>
    <message>
        <source>Fill in the host, the database and the user first.</source>
        <translation>Trage zuerst Host, Datenbank und Benutzer ein.</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Heute Abend</translation>
    </message>
    <message>
        <source>This season</source>
        <translation>Diese Saison</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Alle Zeiten</translation>
    </message>
    <message>
        <source>This season: %1</source>
        <translation>Diese Saison: %1</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gastgeber</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Welt</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Top score</source>
        <translation>Höchste Punktzahl</translation>
    </message>
    <message>
        <source>Reading the community server...</source>
        <translation>Lese den Community-Server...</translation>
    </message>
    <message>
        <source>Up to date with the community server.</source>
        <translation>Auf dem Stand des Community-Servers.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Password of %1 on the community server %2:</source>
        <translation>Passwort von %1 auf dem Community-Server %2:</translation>
    </message>
    <message>
        <source>No keyring answers here, so the community server&apos;s password is asked each session.</source>
        <translation>Hier antwortet kein Schlüsselbund, daher wird das Passwort des Community-Servers in jeder Sitzung erfragt.</translation>
    </message>
    <message>
        <source>Community server...</source>
        <translation>Community-Server...</translation>
    </message>
    <message>
        <source>Corvane Lexitile Help</source>
        <translation>Corvane Lexitile Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Best word</source>
        <translation>Bestes Wort</translation>
    </message>
    <message>
        <source>Nine-letter words</source>
        <translation>Wörter mit neun Buchstaben</translation>
    </message>
    <message>
        <source>Making the %1 word list from the system&apos;s words...</source>
        <translation>Erstelle die Wortliste für %1 aus den Wörtern des Systems...</translation>
    </message>
    <message>
        <source>No %1 word list could be made: the system&apos;s word list has no nine-letter words the dictionary accepts.</source>
        <translation>Keine Wortliste für %1 möglich: Die Wortliste des Systems hat keine Wörter mit neun Buchstaben, die das Wörterbuch annimmt.</translation>
    </message>
    <message>
        <source>Needs the Debian packages: %1</source>
        <translation>Braucht die Debian-Pakete: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Wortlisten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Host help</source>
        <translation>Hilfe für Gastgeber</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Avies</source>
        <translation>Avatare</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>Enabled (show text boxes explaining each function on the card)</source>
        <translation>An (Texte zeigen, die jede Funktion der Karte erklären)</translation>
    </message>
    <message>
        <source>Disabled (hide text boxes explaining each function on the card)</source>
        <translation>Aus (Texte verbergen, die jede Funktion der Karte erklären)</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Kartengröße</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Home page and address...</source>
        <translation>Homepage und Adresse...</translation>
    </message>
    <message>
        <source>Master Avy List</source>
        <translation>Alle Avatare</translation>
    </message>
    <message>
        <source>Banned avatars</source>
        <translation>Gesperrte Avatare</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Spot Prize Result</source>
        <translation>Sonderpreis auslosen</translation>
    </message>
    <message>
        <source>Corvane Page</source>
        <translation>Corvane-Seite</translation>
    </message>
    <message>
        <source>Ban Player [ingnore]</source>
        <translation>Spieler sperren [ignorieren]</translation>
    </message>
    <message>
        <source>Un-Ban Player</source>
        <translation>Sperre aufheben</translation>
    </message>
    <message>
        <source>Show Banned Avatars</source>
        <translation>Gesperrte Avatare zeigen</translation>
    </message>
    <message>
        <source>Clear Banned List</source>
        <translation>Sperrliste leeren</translation>
    </message>
    <message>
        <source>Show All Players</source>
        <translation>Alle Spieler zeigen</translation>
    </message>
    <message>
        <source>Rating the word list ...</source>
        <translation>Bewerte die Wortliste ...</translation>
    </message>
    <message>
        <source>Words possible</source>
        <translation>Mögliche Wörter</translation>
    </message>
    <message>
        <source>Any word</source>
        <translation>Jedes Wort</translation>
    </message>
    <message>
        <source>At least 30 possible words</source>
        <translation>Mindestens 30 mögliche Wörter</translation>
    </message>
    <message>
        <source>At most 15 possible words</source>
        <translation>Höchstens 15 mögliche Wörter</translation>
    </message>
    <message>
        <source>What was possible</source>
        <translation>Was möglich war</translation>
    </message>
    <message>
        <source>Say what was possible after the scores</source>
        <translation>Nach den Punkten sagen, was möglich war</translation>
    </message>
    <message>
        <source>The practice players are unavailable: the word list %1 could not be read.</source>
        <translation>Keine Übungsspieler: Die Wortliste %1 ließ sich nicht lesen.</translation>
    </message>
    <message>
        <source>Save results page</source>
        <translation>Ergebnisseite speichern</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Webseite (*.html)</translation>
    </message>
    <message>
        <source>Results page saved</source>
        <translation>Ergebnisseite gespeichert</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Ergebnisse...</translation>
    </message>
    <message>
        <source>Save results page...</source>
        <translation>Ergebnisseite speichern...</translation>
    </message>
    <message>
        <source>Season leaders</source>
        <translation>Saisonbeste</translation>
    </message>
    <message>
        <source>New season...</source>
        <translation>Neue Saison...</translation>
    </message>
    <message>
        <source>Lexitile results</source>
        <translation>Lexitile-Ergebnisse</translation>
    </message>
    <message>
        <source>Tonight&apos;s chart</source>
        <translation>Verlauf heute Abend</translation>
    </message>
    <message>
        <source>Round words</source>
        <translation>Wörter der Runde</translation>
    </message>
    <message>
        <source>Leaderboards of:</source>
        <translation>Bestenlisten für:</translation>
    </message>
    <message>
        <source>Every language</source>
        <translation>Alle Sprachen</translation>
    </message>
    <message>
        <source>Running totals tonight</source>
        <translation>Punktestand heute Abend</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Buchstabe %1</translation>
    </message>
    <message>
        <source>Chosen Word</source>
        <translation>Gewähltes Wort</translation>
    </message>
    <message>
        <source>Chosen word</source>
        <translation>Gewähltes Wort</translation>
    </message>
    <message>
        <source>Minutes allowed</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Scores this round</source>
        <translation>Punkte dieser Runde</translation>
    </message>
    <message>
        <source>Scores so far</source>
        <translation>Punkte bisher</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Rejected words</source>
        <translation>Abgelehnte Wörter</translation>
    </message>
    <message>
        <source>Accepted words</source>
        <translation>Angenommene Wörter</translation>
    </message>
    <message>
        <source>Round:</source>
        <translation>Runde:</translation>
    </message>
    <message>
        <source>Accept from now on</source>
        <translation>Ab jetzt annehmen</translation>
    </message>
    <message>
        <source>Refuse from now on</source>
        <translation>Ab jetzt ablehnen</translation>
    </message>
    <message>
        <source>Take off the house lists</source>
        <translation>Von den Hauslisten nehmen</translation>
    </message>
    <message>
        <source>Correct this round</source>
        <translation>Diese Runde berichtigen</translation>
    </message>
    <message>
        <source>Say the correction in the chat</source>
        <translation>Berichtigung im Chat sagen</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>House list</source>
        <translation>Hausliste</translation>
    </message>
    <message>
        <source>Round %1 · %2 · %3%4</source>
        <translation>Runde %1 · %2 · %3%4</translation>
    </message>
    <message>
        <source>Words of the round</source>
        <translation>Wörter der Runde</translation>
    </message>
    <message>
        <source>Saved word lists</source>
        <translation>Gespeicherte Wortlisten</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Endung</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Save Current Word List</source>
        <translation>Aktuelle Wortliste speichern</translation>
    </message>
    <message>
        <source>Open Saved Word List</source>
        <translation>Gespeicherte Wortliste öffnen</translation>
    </message>
    <message>
        <source>Delete Saved Word List(s)</source>
        <translation>Gespeicherte Wortliste(n) löschen</translation>
    </message>
    <message>
        <source>No keyring answers here, so the token is not kept: paste it each time.</source>
        <translation>Hier antwortet kein Schlüsselbund, daher wird das Token nicht behalten: Füge es jedes Mal ein.</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Word to add</source>
        <translation>Neues Wort</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Anzahl Wörter</translation>
    </message>
    <message>
        <source>Restore Default Word List</source>
        <translation>Standard-Wortliste wiederherstellen</translation>
    </message>
    <message>
        <source>Test Spell Checker</source>
        <translation>Rechtschreibprüfung testen</translation>
    </message>
    <message>
        <source>Say &apos;Using American&apos;</source>
        <translation>„Using American“ sagen</translation>
    </message>
    <message>
        <source>Say &apos;Using British&apos;</source>
        <translation>„Using British“ sagen</translation>
    </message>
    <message>
        <source>Spell check current list and remove rejected words</source>
        <translation>Aktuelle Liste prüfen und abgelehnte Wörter entfernen</translation>
    </message>
    <message>
        <source>Practice world</source>
        <translation>Übungswelt</translation>
    </message>
    <message>
        <source>Chat network</source>
        <translation>Chat-Netz</translation>
    </message>
    <message>
        <source>Chat network (IRC)</source>
        <translation>Chat-Netz (IRC)</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Paste the bot&apos;s token first (Discord&apos;s developer portal, Bot page).</source>
        <translation>Füge zuerst das Token des Bots ein (Developer Portal von Discord, Seite „Bot“).</translation>
    </message>
    <message>
        <source>(choose a channel)</source>
        <translation>(Kanal wählen)</translation>
    </message>
    <message>
        <source>usual</source>
        <translation>üblich</translation>
    </message>
    <message>
        <source>No computer players: the players are whoever types below.</source>
        <translation>Keine Computerspieler: Es spielt, wer unten tippt.</translation>
    </message>
    <message>
        <source>%1 computer players answer each round by ESP.</source>
        <translation>%1 Computerspieler antworten jede Runde per ESP.</translation>
    </message>
    <message>
        <source>The world client settings could not be saved: </source>
        <translation>Die Einstellungen der Welt ließen sich nicht speichern: </translation>
    </message>
    <message>
        <source>in use: %1</source>
        <translation>in Gebrauch: %1</translation>
    </message>
    <message>
        <source>Somebody got there first</source>
        <translation>Da war jemand schneller</translation>
    </message>
    <message>
        <source>The nick %1 was taken, so you are %2 on this server. Players must send their words to %2 (/msg %2 words).</source>
        <translation>Der Nick %1 war vergeben, daher bist du auf diesem Server %2. Die Spieler müssen ihre Wörter an %2 schicken (/msg %2 wörter).</translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation>Verbindungsstand</translation>
    </message>
    <message>
        <source>&amp;World:</source>
        <translation>&amp;Welt:</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>&amp;Computer players:</source>
        <translation>&amp;Computerspieler:</translation>
    </message>
    <message>
        <source>Computer players</source>
        <translation>Computerspieler</translation>
    </message>
    <message>
        <source>Host avatar:</source>
        <translation>Avatar des Gastgebers:</translation>
    </message>
    <message>
        <source>Host avatar name</source>
        <translation>Name des Gastgeber-Avatars</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>words to send</source>
        <translation>Wörter zum Senden</translation>
    </message>
    <message>
        <source>ESP to host</source>
        <translation>ESP an Gastgeber</translation>
    </message>
    <message>
        <source>Say in public</source>
        <translation>Öffentlich sagen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>&amp;TLS (encrypted)</source>
        <translation>&amp;TLS (verschlüsselt)</translation>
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
        <translation>Nick in Gebrauch</translation>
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
        <translation>nur wenn der Server eins verlangt</translation>
    </message>
    <message>
        <source>Server &amp;password:</source>
        <translation>Server-&amp;Passwort:</translation>
    </message>
    <message>
        <source>Server password</source>
        <translation>Server-Passwort</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>D&amp;rop waiting lines</source>
        <translation>Wartende Zeilen &amp;verwerfen</translation>
    </message>
    <message>
        <source>Forget what the host has said that has not gone out yet</source>
        <translation>Vergessen, was der Gastgeber gesagt hat und noch nicht hinausging</translation>
    </message>
    <message>
        <source>Drop waiting lines</source>
        <translation>Wartende Zeilen verwerfen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>paste the bot&apos;s token</source>
        <translation>Token des Bots einfügen</translation>
    </message>
    <message>
        <source>Bot &amp;token:</source>
        <translation>Bot-&amp;Token:</translation>
    </message>
    <message>
        <source>Bot token</source>
        <translation>Bot-Token</translation>
    </message>
    <message>
        <source>Re&amp;connect</source>
        <translation>&amp;Neu verbinden</translation>
    </message>
    <message>
        <source>The host avatar&apos;s name cannot be empty or hold a colon.</source>
        <translation>Der Name des Gastgeber-Avatars darf nicht leer sein und keinen Doppelpunkt enthalten.</translation>
    </message>
    <message>
        <source>Share one season with your community&apos;s other hosts. Every round stays on this computer too; leave the host empty to keep them here only.</source>
        <translation>Teile eine Saison mit den anderen Gastgebern deiner Community. Jede Runde bleibt auch auf diesem Computer; lass den Host leer, um sie nur hier zu behalten.</translation>
    </message>
    <message>
        <source>Select a word for this round</source>
        <translation>Wähle ein Wort für diese Runde</translation>
    </message>
    <message>
        <source>Rating stopped; the list is as it was</source>
        <translation>Bewertung abgebrochen; die Liste bleibt, wie sie war</translation>
    </message>
    <message>
        <source>The results could not be opened; no seasons are kept.</source>
        <translation>Die Ergebnisse ließen sich nicht öffnen; es werden keine Saisons geführt.</translation>
    </message>
    <message>
        <source>For help, choose File &gt; Help &gt; Host help; the README beside the program says where its files are kept.</source>
        <translation>Hilfe gibt es unter Datei &gt; Hilfe &gt; Hilfe für Gastgeber; die README neben dem Programm sagt, wo seine Dateien liegen.</translation>
    </message>
    <message>
        <source>The results could not be opened; there is nothing to show.</source>
        <translation>Die Ergebnisse ließen sich nicht öffnen; es gibt nichts zu zeigen.</translation>
    </message>
    <message>
        <source>Loading the %1 dictionary and words...</source>
        <translation>Wörterbuch und Wörter für %1 werden geladen...</translation>
    </message>
    <message>
        <source>Say &apos;Using new German&apos;</source>
        <translation>„Neue Rechtschreibung“ sagen</translation>
    </message>
    <message>
        <source>Say &apos;Using classical French&apos;</source>
        <translation>„Klassisches Französisch“ sagen</translation>
    </message>
    <message>
        <source>Say &apos;Using Dutch of the Netherlands&apos;</source>
        <translation>„Niederländisch der Niederlande“ sagen</translation>
    </message>
    <message>
        <source>Say &apos;Using Portuguese of Portugal&apos;</source>
        <translation>„Portugiesisch aus Portugal“ sagen</translation>
    </message>
</context>
<context>
    <name>CardLanguageMenu</name>
    <message>
        <source>Card language (from the next start)</source>
        <translation>Sprache der Karte (ab dem nächsten Start)</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie der Desktop</translation>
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
        <translation>Warten auf den Gastgeber</translation>
    </message>
    <message>
        <source>Next round soon</source>
        <translation>Gleich geht es weiter</translation>
    </message>
    <message>
        <source>Hosted by %1</source>
        <translation>Gastgeber: %1</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Answered: %1</source>
        <translation>Geantwortet: %1</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>Die Zeit ist um</translation>
    </message>
    <message>
        <source>Scores of the round</source>
        <translation>Punkte der Runde</translation>
    </message>
    <message>
        <source>Nobody answered</source>
        <translation>Niemand hat geantwortet</translation>
    </message>
    <message>
        <source>Tonight&apos;s leaders</source>
        <translation>Die Besten heute Abend</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Heute Abend</translation>
    </message>
    <message>
        <source>What was possible</source>
        <translation>Was möglich war</translation>
    </message>
    <message>
        <source>%1 words, %2 points</source>
        <translation>%1 Wörter, %2 Punkte</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>Am längsten</translation>
    </message>
    <message>
        <source>Nobody found these</source>
        <translation>Diese hat niemand gefunden</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
</context>
</TS>

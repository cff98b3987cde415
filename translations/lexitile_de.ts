<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Channel</name>
    <message>
        <source>Correction, round </source>
        <translation>Korrektur, Runde </translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 Punkt</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 Punkt</numerusform>
            <numerusform>%1 Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source> (was %1)</source>
        <translation> (vorher %1)</translation>
    </message>
    <message>
        <source> Round %1 stopped: no scores this time </source>
        <translation> Runde %1 abgebrochen: diesmal keine Punkte </translation>
    </message>
    <message>
        <source> has been banned from the game. All answers from that avatar will be ignored.</source>
        <translation> ist aus dem Spiel verbannt. Alle Antworten dieses Avatars werden ignoriert.</translation>
    </message>
    <message>
        <source>The following avatars are banned from this game and will be ignored ...</source>
        <translation>Diese Avatare sind aus dem Spiel verbannt und werden ignoriert ...</translation>
    </message>
    <message>
        <source>No players are banned.</source>
        <translation>Niemand ist verbannt.</translation>
    </message>
    <message>
        <source>The following players have participated in the game so far ...</source>
        <translation>Bisher haben diese Spieler mitgespielt ...</translation>
    </message>
    <message>
        <source>No players have taken part so far.</source>
        <translation>Bisher hat niemand mitgespielt.</translation>
    </message>
    <message>
        <source> Spot Prize Coming Up </source>
        <translation> Gleich gibt es einen Sonderpreis </translation>
    </message>
    <message>
        <source> and the winner is </source>
        <translation> und gewonnen hat </translation>
    </message>
    <message>
        <source>Longest after the nine letter word:</source>
        <translation>Am längsten nach dem Wort mit neun Buchstaben:</translation>
    </message>
    <message>
        <source>Nobody found these ...</source>
        <translation>Diese hat niemand gefunden ...</translation>
    </message>
    <message>
        <source>%1 found %2% of the points</source>
        <translation>%1 fand %2% der Punkte</translation>
    </message>
    <message>
        <source> %1 word was possible, worth %2 points </source>
        <translation> %1 Wort war möglich, %2 Punkte wert </translation>
    </message>
    <message numerus="yes">
        <source> %1 words were possible, worth %2 points </source>
        <translation>
            <numerusform> %1 Wort war möglich, %2 Punkte wert </numerusform>
            <numerusform> %1 Wörter waren möglich, %2 Punkte wert </numerusform>
        </translation>
    </message>
    <message>
        <source>No scores this season yet.</source>
        <translation>In dieser Saison gibt es noch keine Punkte.</translation>
    </message>
    <message>
        <source> Season leaders: %1 </source>
        <translation> Spitze der Saison: %1 </translation>
    </message>
    <message>
        <source> in %1 round</source>
        <translation> in %1 Runde</translation>
    </message>
    <message numerus="yes">
        <source> in %1 rounds</source>
        <translation>
            <numerusform> in %1 Runde</numerusform>
            <numerusform> in %1 Runden</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody answered</source>
        <translation>Niemand hat geantwortet</translation>
    </message>
    <message>
        <source> Ten seconds left </source>
        <translation> Noch zehn Sekunden </translation>
    </message>
    <message numerus="yes">
        <source> %1 minutes left </source>
        <translation>
            <numerusform> Noch %1 Minute </numerusform>
            <numerusform> Noch %1 Minuten </numerusform>
        </translation>
    </message>
    <message>
        <source> %1 minute left </source>
        <translation> Noch %1 Minute </translation>
    </message>
    <message>
        <source> Round %1 </source>
        <translation> Runde %1 </translation>
    </message>
    <message>
        <source> Time is up </source>
        <translation> Die Zeit ist um </translation>
    </message>
    <message>
        <source>The following words were rejected because they did not meet the rules ...</source>
        <translation>Diese Wörter wurden abgelehnt, weil sie gegen die Regeln verstoßen ...</translation>
    </message>
    <message>
        <source>The following words were rejected by the spell checker ...</source>
        <translation>Diese Wörter hat die Rechtschreibprüfung abgelehnt ...</translation>
    </message>
    <message>
        <source>The following words were accepted ...</source>
        <translation>Diese Wörter wurden angenommen ...</translation>
    </message>
    <message>
        <source>This host program may be downloaded from </source>
        <translation>Dieses Spielleiter-Programm gibt es hier: </translation>
    </message>
    <message>
        <source>The rules are simple ....</source>
        <translation>Die Regeln sind einfach ....</translation>
    </message>
    <message>
        <source>I will show you the jumbled characters of a nine letter word. You make as many words of three letters or more from these within the time allowed and ESP them to me. Words MUST include the middle letter to be accepted.</source>
        <translation>Ich zeige euch die durcheinandergewürfelten Buchstaben eines Wortes mit neun Buchstaben. Bildet daraus in der vorgegebenen Zeit so viele Wörter mit drei oder mehr Buchstaben wie möglich und schickt sie mir per ESP. Jedes Wort MUSS den mittleren Buchstaben enthalten.</translation>
    </message>
    <message>
        <source>You may ESP the words individually or as a list with a SPACE between each word. You will get a point for each letter in each accepted word and 20 points if you get the nine letter word.</source>
        <translation>Ihr könnt die Wörter einzeln schicken oder als Liste mit einem LEERZEICHEN dazwischen. Jeder Buchstabe eines angenommenen Wortes bringt einen Punkt, das Wort mit neun Buchstaben 20 Punkte.</translation>
    </message>
    <message>
        <source>The spell checker is regional, so if your host is using the US English version then words like &apos;colour&apos; will be rejected. Similiarly if your host is using the UK English version, then &apos;color&apos; will be rejected. If in doubt, ask your host.</source>
        <translation>Die Rechtschreibprüfung folgt dem Wörterbuch, das euer Spielleiter gewählt hat: Schreibweisen, die es nicht kennt, werden abgelehnt. Im Zweifel fragt euren Spielleiter.</translation>
    </message>
    <message>
        <source>All words submitted are verified by the Microsoft Word spell checker, so if you word is rejected, don&apos;t blame me but rather email </source>
        <translation>Alle Wörter prüft eine Rechtschreibprüfung. Wird euer Wort abgelehnt, beschwert euch nicht bei mir, sondern schreibt an </translation>
    </message>
    <message>
        <source> Hosted by %1 </source>
        <translation> Spielleitung: %1 </translation>
    </message>
    <message>
        <source> You have %1 minute </source>
        <translation> Ihr habt %1 Minute </translation>
    </message>
    <message numerus="yes">
        <source> You have %1 minutes </source>
        <translation>
            <numerusform> Ihr habt %1 Minute </numerusform>
            <numerusform> Ihr habt %1 Minuten </numerusform>
        </translation>
    </message>
    <message>
        <source> Time remaining: %1 </source>
        <translation> Verbleibende Zeit: %1 </translation>
    </message>
    <message>
        <source>The time limit is %1 minute</source>
        <translation>Die Zeit beträgt %1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>The time limit is %1 minutes</source>
        <translation>
            <numerusform>Die Zeit beträgt %1 Minute</numerusform>
            <numerusform>Die Zeit beträgt %1 Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source> The nine letter word was </source>
        <translation> Das Wort mit neun Buchstaben war </translation>
    </message>
    <message>
        <source> Scores for Round </source>
        <translation> Punkte in Runde </translation>
    </message>
    <message>
        <source> Scores after Round </source>
        <translation> Punktestand nach Runde </translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>A score line: &quot;12 points Ann Bob&quot;.</extracomment>
        <translation>Punkt</translation>
    </message>
    <message numerus="yes">
        <source>points</source>
        <extracomment>A score line: &quot;12 points Ann Bob&quot;.</extracomment>
        <translation>
            <numerusform>Punkt</numerusform>
            <numerusform>Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>The following test words which are spelled differently in British and </source>
        <translation>Diese Testwörter, die im britischen und im </translation>
    </message>
    <message>
        <source>American English were submitted to the spell checker ...</source>
        <translation>amerikanischen Englisch verschieden geschrieben werden, gingen an die Rechtschreibprüfung ...</translation>
    </message>
    <message>
        <source> [British] </source>
        <translation> [britisch] </translation>
    </message>
    <message>
        <source> [American] </source>
        <translation> [amerikanisch] </translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>angenommen</translation>
    </message>
    <message>
        <source> (house list)</source>
        <translation> (Hausliste)</translation>
    </message>
    <message>
        <source>I am using an American English spell checker with this game</source>
        <translation>Ich prüfe in diesem Spiel mit amerikanischem Englisch</translation>
    </message>
    <message>
        <source>I am using a British English spell checker with this game</source>
        <translation>Ich prüfe in diesem Spiel mit britischem Englisch</translation>
    </message>
    <message>
        <source>This host program may be downloaded from Corvane&apos;s Home Page at </source>
        <translation>Dieses Spielleiter-Programm gibt es auf Corvanes Homepage: </translation>
    </message>
    <message numerus="yes">
        <source>Got %1 words for round %2.</source>
        <translation>
            <numerusform>%1 Wort für Runde %2 erhalten.</numerusform>
            <numerusform>%1 Wörter für Runde %2 erhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Got 1 word for round %1.</source>
        <translation>1 Wort für Runde %1 erhalten.</translation>
    </message>
    <message>
        <source>No round is running.</source>
        <translation>Gerade läuft keine Runde.</translation>
    </message>
    <message numerus="yes">
        <source> ... and %1 more</source>
        <translation>
            <numerusform> ... und %1 weiteres</numerusform>
            <numerusform> ... und %1 weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Not words of the game (abbreviations, names) ...</source>
        <translation>Keine Wörter des Spiels (Abkürzungen, Namen) ...</translation>
    </message>
    <message>
        <source>Send your words privately: /msg %1 your words</source>
        <translation>Schickt eure Wörter privat: /msg %1 eure Wörter</translation>
    </message>
    <message>
        <source>Send your words with /answer words: your words, or in a direct message to %1</source>
        <translation>Schickt eure Wörter mit /antwort wörter: eure Wörter, oder als Direktnachricht an %1</translation>
    </message>
    <message>
        <source> %1 are letters of their own here: type them as they are </source>
        <translation> %1 sind hier eigene Buchstaben: tippt sie genau so ein </translation>
    </message>
    <message>
        <source> [new] </source>
        <translation> [neu] </translation>
    </message>
    <message>
        <source> [old] </source>
        <translation> [alt] </translation>
    </message>
    <message>
        <source> [right] </source>
        <translation> [richtig] </translation>
    </message>
    <message>
        <source> [wrong] </source>
        <translation> [falsch] </translation>
    </message>
    <message>
        <source>These words, spelled one way since the reform and another before it, were submitted to the spell checker ...</source>
        <translation>Diese Wörter, seit der Reform anders geschrieben als vorher, wurden der Rechtschreibprüfung vorgelegt ...</translation>
    </message>
    <message>
        <source>These words and their common misspellings were submitted to the spell checker ...</source>
        <translation>Diese Wörter und ihre häufigen Falschschreibungen wurden der Rechtschreibprüfung vorgelegt ...</translation>
    </message>
    <message>
        <source>I am using a German spell checker of the new spelling with this game</source>
        <translation>Ich verwende in diesem Spiel eine Rechtschreibprüfung nach neuer deutscher Rechtschreibung</translation>
    </message>
    <message>
        <source>I am using a French spell checker of the classical spelling with this game</source>
        <translation>Ich verwende in diesem Spiel eine französische Rechtschreibprüfung der klassischen Schreibung</translation>
    </message>
    <message>
        <source>I am using a Dutch spell checker of the Netherlands with this game</source>
        <translation>Ich verwende in diesem Spiel eine niederländische Rechtschreibprüfung der Niederlande</translation>
    </message>
    <message>
        <source>I am using a Portuguese spell checker of Portugal with this game</source>
        <translation>Ich verwende in diesem Spiel eine portugiesische Rechtschreibprüfung aus Portugal</translation>
    </message>
</context>
<context>
    <name>Discord</name>
    <message>
        <source>Send your words to the host, privately</source>
        <translation>Schick dem Spielleiter deine Wörter, privat</translation>
    </message>
    <message>
        <source>Your words, with a space between each</source>
        <translation>Deine Wörter, mit Leerzeichen dazwischen</translation>
    </message>
    <message>
        <source>answer</source>
        <extracomment>The slash command&apos;s name: small letters, no blanks, at most 32.</extracomment>
        <translation>antwort</translation>
    </message>
    <message>
        <source>words</source>
        <extracomment>The slash command&apos;s option: small letters, no blanks, at most 32.</extracomment>
        <translation>wörter</translation>
    </message>
</context>
<context>
    <name>LiveDialog</name>
    <message>
        <source>Live page</source>
        <translation>Live-Seite</translation>
    </message>
    <message>
        <source>Serve the live page</source>
        <translation>Live-Seite anbieten</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Let other devices on my network open it</source>
        <translation>Andere Geräte in meinem Netz dürfen sie öffnen</translation>
    </message>
    <message>
        <source>Anyone on your network who has the address can watch the page (never the answers).</source>
        <translation>Jeder in deinem Netz, der die Adresse kennt, kann die Seite sehen (nie die Antworten).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>For a stream</source>
        <translation>Für einen Stream</translation>
    </message>
    <message>
        <source>For a stream:</source>
        <translation>Für einen Stream:</translation>
    </message>
    <message>
        <source>The live page is off.</source>
        <translation>Die Live-Seite ist aus.</translation>
    </message>
    <message>
        <source>The page cannot be served on port %1: %2</source>
        <translation>Die Seite kann nicht auf Port %1 angeboten werden: %2</translation>
    </message>
    <message>
        <source>Open this address in a browser, or scan the code:</source>
        <translation>Öffne diese Adresse im Browser oder scanne den Code:</translation>
    </message>
    <message>
        <source>Starting ...</source>
        <translation>Startet ...</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>Live page...</source>
        <translation>Live-Seite...</translation>
    </message>
</context>
</TS>

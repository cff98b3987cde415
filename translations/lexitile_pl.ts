<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Channel</name>
    <message>
        <source>Correction, round </source>
        <translation>Poprawka, runda </translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 punkt</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 punkt</numerusform>
            <numerusform>%1 punkty</numerusform>
            <numerusform>%1 punktów</numerusform>
        </translation>
    </message>
    <message>
        <source> (was %1)</source>
        <translation> (było %1)</translation>
    </message>
    <message>
        <source> Round %1 stopped: no scores this time </source>
        <translation> Runda %1 przerwana: tym razem bez punktów </translation>
    </message>
    <message>
        <source> has been banned from the game. All answers from that avatar will be ignored.</source>
        <translation> ma bana w tej grze. Wszystkie odpowiedzi tego awatara będą pomijane.</translation>
    </message>
    <message>
        <source>The following avatars are banned from this game and will be ignored ...</source>
        <translation>Te awatary mają bana w tej grze i będą pomijane ...</translation>
    </message>
    <message>
        <source>No players are banned.</source>
        <translation>Nikt nie ma bana.</translation>
    </message>
    <message>
        <source>The following players have participated in the game so far ...</source>
        <translation>Do tej pory grali ci gracze ...</translation>
    </message>
    <message>
        <source>No players have taken part so far.</source>
        <translation>Jeszcze nikt nie zagrał.</translation>
    </message>
    <message>
        <source> Spot Prize Coming Up </source>
        <translation> Zaraz nagroda niespodzianka </translation>
    </message>
    <message>
        <source> and the winner is </source>
        <translation> a wygrywa </translation>
    </message>
    <message>
        <source>Longest after the nine letter word:</source>
        <translation>Najdłuższe po słowie z dziewięciu liter:</translation>
    </message>
    <message>
        <source>Nobody found these ...</source>
        <translation>Tych nikt nie znalazł ...</translation>
    </message>
    <message>
        <source>%1 found %2% of the points</source>
        <translation>%1 zdobywa %2% punktów</translation>
    </message>
    <message>
        <source> %1 word was possible, worth %2 points </source>
        <translation> Można było ułożyć %1 słowo, wartość %2 pkt </translation>
    </message>
    <message numerus="yes">
        <source> %1 words were possible, worth %2 points </source>
        <translation>
            <numerusform> Można było ułożyć %1 słowo, wartość %2 pkt </numerusform>
            <numerusform> Można było ułożyć %1 słowa, wartość %2 pkt </numerusform>
            <numerusform> Można było ułożyć %1 słów, wartość %2 pkt </numerusform>
        </translation>
    </message>
    <message>
        <source>No scores this season yet.</source>
        <translation>W tym sezonie nie ma jeszcze punktów.</translation>
    </message>
    <message>
        <source> Season leaders: %1 </source>
        <translation> Liderzy sezonu: %1 </translation>
    </message>
    <message>
        <source> in %1 round</source>
        <translation> w %1 rundzie</translation>
    </message>
    <message numerus="yes">
        <source> in %1 rounds</source>
        <translation>
            <numerusform> w %1 rundzie</numerusform>
            <numerusform> w %1 rundach</numerusform>
            <numerusform> w %1 rundach</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody answered</source>
        <translation>Nikt nie odpowiedział</translation>
    </message>
    <message>
        <source> Ten seconds left </source>
        <translation> Zostało dziesięć sekund </translation>
    </message>
    <message numerus="yes">
        <source> %1 minutes left </source>
        <translation>
            <numerusform> Została %1 minuta </numerusform>
            <numerusform> Zostały %1 minuty </numerusform>
            <numerusform> Zostało %1 minut </numerusform>
        </translation>
    </message>
    <message>
        <source> %1 minute left </source>
        <translation> Została %1 minuta </translation>
    </message>
    <message>
        <source> Round %1 </source>
        <translation> Runda %1 </translation>
    </message>
    <message>
        <source> Time is up </source>
        <translation> Koniec czasu </translation>
    </message>
    <message>
        <source>The following words were rejected because they did not meet the rules ...</source>
        <translation>Te słowa odrzucono, bo nie spełniały zasad ...</translation>
    </message>
    <message>
        <source>The following words were rejected by the spell checker ...</source>
        <translation>Te słowa odrzucił słownik ...</translation>
    </message>
    <message>
        <source>The following words were accepted ...</source>
        <translation>Te słowa przyjęto ...</translation>
    </message>
    <message>
        <source>This host program may be downloaded from </source>
        <translation>Ten program dla prowadzącego można pobrać ze strony </translation>
    </message>
    <message>
        <source>The rules are simple ....</source>
        <translation>Zasady są proste ....</translation>
    </message>
    <message>
        <source>I will show you the jumbled characters of a nine letter word. You make as many words of three letters or more from these within the time allowed and ESP them to me. Words MUST include the middle letter to be accepted.</source>
        <translation>Pokażę wam pomieszane litery słowa z dziewięciu liter. Ułóżcie z nich w wyznaczonym czasie jak najwięcej słów z co najmniej trzech liter i wyślijcie mi je przez ESP. Każde słowo MUSI zawierać środkową literę.</translation>
    </message>
    <message>
        <source>You may ESP the words individually or as a list with a SPACE between each word. You will get a point for each letter in each accepted word and 20 points if you get the nine letter word.</source>
        <translation>Słowa możecie wysyłać pojedynczo albo listą, ze SPACJĄ między słowami. Każda litera przyjętego słowa to punkt, a słowo z dziewięciu liter daje 20 punktów.</translation>
    </message>
    <message>
        <source>The spell checker is regional, so if your host is using the US English version then words like &apos;colour&apos; will be rejected. Similiarly if your host is using the UK English version, then &apos;color&apos; will be rejected. If in doubt, ask your host.</source>
        <translation>Słownik to ten, który wybrał prowadzący: pisownia, której nie zna, zostanie odrzucona. W razie wątpliwości pytajcie prowadzącego.</translation>
    </message>
    <message>
        <source>All words submitted are verified by the Microsoft Word spell checker, so if you word is rejected, don&apos;t blame me but rather email </source>
        <translation>Wszystkie słowa sprawdza słownik, więc jeśli wasze słowo zostanie odrzucone, nie miejcie pretensji do mnie, tylko piszcie na </translation>
    </message>
    <message>
        <source> Hosted by %1 </source>
        <translation> Prowadzi %1 </translation>
    </message>
    <message>
        <source> You have %1 minute </source>
        <translation> Macie %1 minutę </translation>
    </message>
    <message numerus="yes">
        <source> You have %1 minutes </source>
        <translation>
            <numerusform> Macie %1 minutę </numerusform>
            <numerusform> Macie %1 minuty </numerusform>
            <numerusform> Macie %1 minut </numerusform>
        </translation>
    </message>
    <message>
        <source> Time remaining: %1 </source>
        <translation> Pozostały czas: %1 </translation>
    </message>
    <message>
        <source>The time limit is %1 minute</source>
        <translation>Limit czasu to %1 minuta</translation>
    </message>
    <message numerus="yes">
        <source>The time limit is %1 minutes</source>
        <translation>
            <numerusform>Limit czasu to %1 minuta</numerusform>
            <numerusform>Limit czasu to %1 minuty</numerusform>
            <numerusform>Limit czasu to %1 minut</numerusform>
        </translation>
    </message>
    <message>
        <source> The nine letter word was </source>
        <translation> Słowo z dziewięciu liter to </translation>
    </message>
    <message>
        <source> Scores for Round </source>
        <translation> Wyniki rundy </translation>
    </message>
    <message>
        <source> Scores after Round </source>
        <translation> Wyniki po rundzie </translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>A score line: &quot;12 points Ann Bob&quot;.</extracomment>
        <translation>punkt</translation>
    </message>
    <message numerus="yes">
        <source>points</source>
        <extracomment>A score line: &quot;12 points Ann Bob&quot;.</extracomment>
        <translation>
            <numerusform>punkt</numerusform>
            <numerusform>punkty</numerusform>
            <numerusform>punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>The following test words which are spelled differently in British and </source>
        <translation>Te słowa testowe, pisane inaczej w brytyjskiej i </translation>
    </message>
    <message>
        <source>American English were submitted to the spell checker ...</source>
        <translation>amerykańskiej angielszczyźnie, trafiły do sprawdzenia pisowni ...</translation>
    </message>
    <message>
        <source> [British] </source>
        <translation> [brytyjski] </translation>
    </message>
    <message>
        <source> [American] </source>
        <translation> [amerykański] </translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>odrzucone</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>przyjęte</translation>
    </message>
    <message>
        <source> (house list)</source>
        <translation> (lista domowa)</translation>
    </message>
    <message>
        <source>I am using an American English spell checker with this game</source>
        <translation>W tej grze sprawdzam pisownię według amerykańskiej angielszczyzny</translation>
    </message>
    <message>
        <source>I am using a British English spell checker with this game</source>
        <translation>W tej grze sprawdzam pisownię według brytyjskiej angielszczyzny</translation>
    </message>
    <message>
        <source>This host program may be downloaded from Corvane&apos;s Home Page at </source>
        <translation>Ten program dla prowadzącego można pobrać ze strony Corvane&apos;a: </translation>
    </message>
    <message numerus="yes">
        <source>Got %1 words for round %2.</source>
        <translation>
            <numerusform>Mam %1 słowo w rundzie %2.</numerusform>
            <numerusform>Mam %1 słowa w rundzie %2.</numerusform>
            <numerusform>Mam %1 słów w rundzie %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Got 1 word for round %1.</source>
        <translation>Mam 1 słowo w rundzie %1.</translation>
    </message>
    <message>
        <source>No round is running.</source>
        <translation>Żadna runda nie trwa.</translation>
    </message>
    <message numerus="yes">
        <source> ... and %1 more</source>
        <translation>
            <numerusform> ... i jeszcze %1</numerusform>
            <numerusform> ... i jeszcze %1</numerusform>
            <numerusform> ... i jeszcze %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not words of the game (abbreviations, names) ...</source>
        <translation>To nie są słowa gry (skróty, nazwy) ...</translation>
    </message>
    <message>
        <source>Send your words privately: /msg %1 your words</source>
        <translation>Wysyłajcie słowa prywatnie: /msg %1 wasze słowa</translation>
    </message>
    <message>
        <source>Send your words with /answer words: your words, or in a direct message to %1</source>
        <translation>Wysyłajcie słowa przez /odpowiedź słowa: wasze słowa albo w wiadomości prywatnej do %1</translation>
    </message>
    <message>
        <source> %1 are letters of their own here: type them as they are </source>
        <translation> %1 to tu osobne litery: wpisujcie je dokładnie tak </translation>
    </message>
    <message>
        <source> [new] </source>
        <translation> [nowa] </translation>
    </message>
    <message>
        <source> [old] </source>
        <translation> [stara] </translation>
    </message>
    <message>
        <source> [right] </source>
        <translation> [poprawna] </translation>
    </message>
    <message>
        <source> [wrong] </source>
        <translation> [błędna] </translation>
    </message>
    <message>
        <source>These words, spelled one way since the reform and another before it, were submitted to the spell checker ...</source>
        <translation>Te słowa, pisane inaczej od reformy niż przed nią, zostały sprawdzone przez korektor ...</translation>
    </message>
    <message>
        <source>These words and their common misspellings were submitted to the spell checker ...</source>
        <translation>Te słowa i ich częste błędne zapisy zostały sprawdzone przez korektor ...</translation>
    </message>
    <message>
        <source>I am using a German spell checker of the new spelling with this game</source>
        <translation>W tej grze używam niemieckiego korektora nowej pisowni</translation>
    </message>
    <message>
        <source>I am using a French spell checker of the classical spelling with this game</source>
        <translation>W tej grze używam francuskiego korektora pisowni klasycznej</translation>
    </message>
    <message>
        <source>I am using a Dutch spell checker of the Netherlands with this game</source>
        <translation>W tej grze używam niderlandzkiego korektora z Holandii</translation>
    </message>
    <message>
        <source>I am using a Portuguese spell checker of Portugal with this game</source>
        <translation>W tej grze używam portugalskiego korektora z Portugalii</translation>
    </message>
</context>
<context>
    <name>Discord</name>
    <message>
        <source>Send your words to the host, privately</source>
        <translation>Wyślij swoje słowa prowadzącemu, prywatnie</translation>
    </message>
    <message>
        <source>Your words, with a space between each</source>
        <translation>Twoje słowa, oddzielone spacjami</translation>
    </message>
    <message>
        <source>answer</source>
        <extracomment>The slash command&apos;s name: small letters, no blanks, at most 32.</extracomment>
        <translation>odpowiedź</translation>
    </message>
    <message>
        <source>words</source>
        <extracomment>The slash command&apos;s option: small letters, no blanks, at most 32.</extracomment>
        <translation>słowa</translation>
    </message>
</context>
<context>
    <name>LiveDialog</name>
    <message>
        <source>Live page</source>
        <translation>Strona na żywo</translation>
    </message>
    <message>
        <source>Serve the live page</source>
        <translation>Udostępniaj stronę na żywo</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Let other devices on my network open it</source>
        <translation>Pozwól innym urządzeniom w mojej sieci ją otwierać</translation>
    </message>
    <message>
        <source>Anyone on your network who has the address can watch the page (never the answers).</source>
        <translation>Każdy w twojej sieci, kto zna adres, może oglądać stronę (nigdy odpowiedzi).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>For a stream</source>
        <translation>Do transmisji</translation>
    </message>
    <message>
        <source>For a stream:</source>
        <translation>Do transmisji:</translation>
    </message>
    <message>
        <source>The live page is off.</source>
        <translation>Strona na żywo jest wyłączona.</translation>
    </message>
    <message>
        <source>The page cannot be served on port %1: %2</source>
        <translation>Nie można udostępnić strony na porcie %1: %2</translation>
    </message>
    <message>
        <source>Open this address in a browser, or scan the code:</source>
        <translation>Otwórz ten adres w przeglądarce albo zeskanuj kod:</translation>
    </message>
    <message>
        <source>Starting ...</source>
        <translation>Uruchamianie ...</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>Live page...</source>
        <translation>Strona na żywo...</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Channel</name>
    <message>
        <source>Correction, round </source>
        <translation>Rättelse, omgång </translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 poäng</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 poäng</numerusform>
            <numerusform>%1 poäng</numerusform>
        </translation>
    </message>
    <message>
        <source> (was %1)</source>
        <translation> (förut %1)</translation>
    </message>
    <message>
        <source> Round %1 stopped: no scores this time </source>
        <translation> Omgång %1 avbruten: inga poäng den här gången </translation>
    </message>
    <message>
        <source> has been banned from the game. All answers from that avatar will be ignored.</source>
        <translation> har stängts av från spelet. Alla svar från den avataren ignoreras.</translation>
    </message>
    <message>
        <source>The following avatars are banned from this game and will be ignored ...</source>
        <translation>Följande avatarer är avstängda från spelet och ignoreras ...</translation>
    </message>
    <message>
        <source>No players are banned.</source>
        <translation>Inga spelare är avstängda.</translation>
    </message>
    <message>
        <source>The following players have participated in the game so far ...</source>
        <translation>Hittills har följande spelare varit med ...</translation>
    </message>
    <message>
        <source>No players have taken part so far.</source>
        <translation>Ingen har varit med än.</translation>
    </message>
    <message>
        <source> Spot Prize Coming Up </source>
        <translation> Dags för ett överraskningspris </translation>
    </message>
    <message>
        <source> and the winner is </source>
        <translation> och vinnaren är </translation>
    </message>
    <message>
        <source>Longest after the nine letter word:</source>
        <translation>Längst efter ordet på nio bokstäver:</translation>
    </message>
    <message>
        <source>Nobody found these ...</source>
        <translation>Dessa hittade ingen ...</translation>
    </message>
    <message>
        <source>%1 found %2% of the points</source>
        <translation>%1 hittade %2% av poängen</translation>
    </message>
    <message>
        <source> %1 word was possible, worth %2 points </source>
        <translation> %1 ord var möjligt, värt %2 poäng </translation>
    </message>
    <message numerus="yes">
        <source> %1 words were possible, worth %2 points </source>
        <translation>
            <numerusform> %1 ord var möjligt, värt %2 poäng </numerusform>
            <numerusform> %1 ord var möjliga, värda %2 poäng </numerusform>
        </translation>
    </message>
    <message>
        <source>No scores this season yet.</source>
        <translation>Inga poäng den här säsongen än.</translation>
    </message>
    <message>
        <source> Season leaders: %1 </source>
        <translation> Säsongens ledare: %1 </translation>
    </message>
    <message>
        <source> in %1 round</source>
        <translation> på %1 omgång</translation>
    </message>
    <message numerus="yes">
        <source> in %1 rounds</source>
        <translation>
            <numerusform> på %1 omgång</numerusform>
            <numerusform> på %1 omgångar</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody answered</source>
        <translation>Ingen svarade</translation>
    </message>
    <message>
        <source> Ten seconds left </source>
        <translation> Tio sekunder kvar </translation>
    </message>
    <message numerus="yes">
        <source> %1 minutes left </source>
        <translation>
            <numerusform> %1 minut kvar </numerusform>
            <numerusform> %1 minuter kvar </numerusform>
        </translation>
    </message>
    <message>
        <source> %1 minute left </source>
        <translation> %1 minut kvar </translation>
    </message>
    <message>
        <source> Round %1 </source>
        <translation> Omgång %1 </translation>
    </message>
    <message>
        <source> Time is up </source>
        <translation> Tiden är ute </translation>
    </message>
    <message>
        <source>The following words were rejected because they did not meet the rules ...</source>
        <translation>Följande ord underkändes eftersom de bröt mot reglerna ...</translation>
    </message>
    <message>
        <source>The following words were rejected by the spell checker ...</source>
        <translation>Följande ord underkändes av stavningskontrollen ...</translation>
    </message>
    <message>
        <source>The following words were accepted ...</source>
        <translation>Följande ord godkändes ...</translation>
    </message>
    <message>
        <source>This host program may be downloaded from </source>
        <translation>Det här värdprogrammet kan laddas ner från </translation>
    </message>
    <message>
        <source>The rules are simple ....</source>
        <translation>Reglerna är enkla ....</translation>
    </message>
    <message>
        <source>I will show you the jumbled characters of a nine letter word. You make as many words of three letters or more from these within the time allowed and ESP them to me. Words MUST include the middle letter to be accepted.</source>
        <translation>Jag visar er de omkastade bokstäverna i ett ord på nio bokstäver. Bilda så många ord på tre bokstäver eller fler som ni kan inom tiden och skicka dem till mig med ESP. Orden MÅSTE innehålla mittenbokstaven för att godkännas.</translation>
    </message>
    <message>
        <source>You may ESP the words individually or as a list with a SPACE between each word. You will get a point for each letter in each accepted word and 20 points if you get the nine letter word.</source>
        <translation>Ni kan skicka orden ett i taget eller som en lista med MELLANSLAG mellan orden. Varje bokstav i ett godkänt ord ger en poäng, och ordet på nio bokstäver ger 20 poäng.</translation>
    </message>
    <message>
        <source>The spell checker is regional, so if your host is using the US English version then words like &apos;colour&apos; will be rejected. Similiarly if your host is using the UK English version, then &apos;color&apos; will be rejected. If in doubt, ask your host.</source>
        <translation>Stavningskontrollen följer den ordlista värden har valt: en stavning den inte känner till underkänns. Fråga värden om ni är osäkra.</translation>
    </message>
    <message>
        <source>All words submitted are verified by the Microsoft Word spell checker, so if you word is rejected, don&apos;t blame me but rather email </source>
        <translation>Alla ord kontrolleras av en stavningskontroll. Om ditt ord underkänns, skyll inte på mig utan mejla </translation>
    </message>
    <message>
        <source> Hosted by %1 </source>
        <translation> Värd: %1 </translation>
    </message>
    <message>
        <source> You have %1 minute </source>
        <translation> Ni har %1 minut </translation>
    </message>
    <message numerus="yes">
        <source> You have %1 minutes </source>
        <translation>
            <numerusform> Ni har %1 minut </numerusform>
            <numerusform> Ni har %1 minuter </numerusform>
        </translation>
    </message>
    <message>
        <source> Time remaining: %1 </source>
        <translation> Tid kvar: %1 </translation>
    </message>
    <message>
        <source>The time limit is %1 minute</source>
        <translation>Tidsgränsen är %1 minut</translation>
    </message>
    <message numerus="yes">
        <source>The time limit is %1 minutes</source>
        <translation>
            <numerusform>Tidsgränsen är %1 minut</numerusform>
            <numerusform>Tidsgränsen är %1 minuter</numerusform>
        </translation>
    </message>
    <message>
        <source> The nine letter word was </source>
        <translation> Ordet på nio bokstäver var </translation>
    </message>
    <message>
        <source> Scores for Round </source>
        <translation> Poäng i omgång </translation>
    </message>
    <message>
        <source> Scores after Round </source>
        <translation> Poäng efter omgång </translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>A score line: &quot;12 points Ann Bob&quot;.</extracomment>
        <translation>poäng</translation>
    </message>
    <message numerus="yes">
        <source>points</source>
        <extracomment>A score line: &quot;12 points Ann Bob&quot;.</extracomment>
        <translation>
            <numerusform>poäng</numerusform>
            <numerusform>poäng</numerusform>
        </translation>
    </message>
    <message>
        <source>The following test words which are spelled differently in British and </source>
        <translation>Följande testord, som stavas olika på brittisk och </translation>
    </message>
    <message>
        <source>American English were submitted to the spell checker ...</source>
        <translation>amerikansk engelska, skickades till stavningskontrollen ...</translation>
    </message>
    <message>
        <source> [British] </source>
        <translation> [brittisk] </translation>
    </message>
    <message>
        <source> [American] </source>
        <translation> [amerikansk] </translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>underkänt</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>godkänt</translation>
    </message>
    <message>
        <source> (house list)</source>
        <translation> (husets lista)</translation>
    </message>
    <message>
        <source>I am using an American English spell checker with this game</source>
        <translation>Jag använder en amerikansk-engelsk stavningskontroll i det här spelet</translation>
    </message>
    <message>
        <source>I am using a British English spell checker with this game</source>
        <translation>Jag använder en brittisk-engelsk stavningskontroll i det här spelet</translation>
    </message>
    <message>
        <source>This host program may be downloaded from Corvane&apos;s Home Page at </source>
        <translation>Det här värdprogrammet kan laddas ner från Corvanes hemsida: </translation>
    </message>
    <message numerus="yes">
        <source>Got %1 words for round %2.</source>
        <translation>
            <numerusform>Fick %1 ord för omgång %2.</numerusform>
            <numerusform>Fick %1 ord för omgång %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Got 1 word for round %1.</source>
        <translation>Fick 1 ord för omgång %1.</translation>
    </message>
    <message>
        <source>No round is running.</source>
        <translation>Ingen omgång pågår.</translation>
    </message>
    <message numerus="yes">
        <source> ... and %1 more</source>
        <translation>
            <numerusform> ... och %1 till</numerusform>
            <numerusform> ... och %1 till</numerusform>
        </translation>
    </message>
    <message>
        <source>Not words of the game (abbreviations, names) ...</source>
        <translation>Inte ord i spelet (förkortningar, namn) ...</translation>
    </message>
    <message>
        <source>Send your words privately: /msg %1 your words</source>
        <translation>Skicka era ord privat: /msg %1 era ord</translation>
    </message>
    <message>
        <source>Send your words with /answer words: your words, or in a direct message to %1</source>
        <translation>Skicka era ord med /svar ord: era ord, eller i ett direktmeddelande till %1</translation>
    </message>
    <message>
        <source> %1 are letters of their own here: type them as they are </source>
        <translation> %1 är egna bokstäver här: skriv dem precis som de är </translation>
    </message>
    <message>
        <source> [new] </source>
        <translation> [ny] </translation>
    </message>
    <message>
        <source> [old] </source>
        <translation> [gammal] </translation>
    </message>
    <message>
        <source> [right] </source>
        <translation> [rätt] </translation>
    </message>
    <message>
        <source> [wrong] </source>
        <translation> [fel] </translation>
    </message>
    <message>
        <source>These words, spelled one way since the reform and another before it, were submitted to the spell checker ...</source>
        <translation>De här orden, stavade på ett sätt sedan reformen och på ett annat före den, skickades till stavningskontrollen ...</translation>
    </message>
    <message>
        <source>These words and their common misspellings were submitted to the spell checker ...</source>
        <translation>De här orden och deras vanliga felstavningar skickades till stavningskontrollen ...</translation>
    </message>
    <message>
        <source>I am using a German spell checker of the new spelling with this game</source>
        <translation>Jag använder en tysk stavningskontroll med den nya stavningen i det här spelet</translation>
    </message>
    <message>
        <source>I am using a French spell checker of the classical spelling with this game</source>
        <translation>Jag använder en fransk stavningskontroll med den klassiska stavningen i det här spelet</translation>
    </message>
    <message>
        <source>I am using a Dutch spell checker of the Netherlands with this game</source>
        <translation>Jag använder en nederländsk stavningskontroll från Nederländerna i det här spelet</translation>
    </message>
    <message>
        <source>I am using a Portuguese spell checker of Portugal with this game</source>
        <translation>Jag använder en portugisisk stavningskontroll från Portugal i det här spelet</translation>
    </message>
</context>
<context>
    <name>Discord</name>
    <message>
        <source>Send your words to the host, privately</source>
        <translation>Skicka dina ord till värden, privat</translation>
    </message>
    <message>
        <source>Your words, with a space between each</source>
        <translation>Dina ord, med mellanslag emellan</translation>
    </message>
    <message>
        <source>answer</source>
        <extracomment>The slash command&apos;s name: small letters, no blanks, at most 32.</extracomment>
        <translation>svar</translation>
    </message>
    <message>
        <source>words</source>
        <extracomment>The slash command&apos;s option: small letters, no blanks, at most 32.</extracomment>
        <translation>ord</translation>
    </message>
</context>
<context>
    <name>LiveDialog</name>
    <message>
        <source>Live page</source>
        <translation>Livesida</translation>
    </message>
    <message>
        <source>Serve the live page</source>
        <translation>Visa livesidan</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Let other devices on my network open it</source>
        <translation>Låt andra enheter i mitt nätverk öppna den</translation>
    </message>
    <message>
        <source>Anyone on your network who has the address can watch the page (never the answers).</source>
        <translation>Alla i ditt nätverk som har adressen kan se sidan (aldrig svaren).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>For a stream</source>
        <translation>För en stream</translation>
    </message>
    <message>
        <source>For a stream:</source>
        <translation>För en stream:</translation>
    </message>
    <message>
        <source>The live page is off.</source>
        <translation>Livesidan är avstängd.</translation>
    </message>
    <message>
        <source>The page cannot be served on port %1: %2</source>
        <translation>Sidan kan inte visas på port %1: %2</translation>
    </message>
    <message>
        <source>Open this address in a browser, or scan the code:</source>
        <translation>Öppna adressen i en webbläsare eller skanna koden:</translation>
    </message>
    <message>
        <source>Starting ...</source>
        <translation>Startar ...</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>Live page...</source>
        <translation>Livesida...</translation>
    </message>
</context>
</TS>

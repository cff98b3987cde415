<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Channel</name>
    <message>
        <source>Correction, round </source>
        <translation>Correctie, ronde </translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 punt</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 punt</numerusform>
            <numerusform>%1 punten</numerusform>
        </translation>
    </message>
    <message>
        <source> (was %1)</source>
        <translation> (was %1)</translation>
    </message>
    <message>
        <source> Round %1 stopped: no scores this time </source>
        <translation> Ronde %1 gestopt: deze keer geen punten </translation>
    </message>
    <message>
        <source> has been banned from the game. All answers from that avatar will be ignored.</source>
        <translation> is uit het spel verbannen. Alle antwoorden van die avatar worden genegeerd.</translation>
    </message>
    <message>
        <source>The following avatars are banned from this game and will be ignored ...</source>
        <translation>Deze avatars zijn uit het spel verbannen en worden genegeerd ...</translation>
    </message>
    <message>
        <source>No players are banned.</source>
        <translation>Er zijn geen spelers verbannen.</translation>
    </message>
    <message>
        <source>The following players have participated in the game so far ...</source>
        <translation>Tot nu toe hebben deze spelers meegedaan ...</translation>
    </message>
    <message>
        <source>No players have taken part so far.</source>
        <translation>Er heeft nog niemand meegedaan.</translation>
    </message>
    <message>
        <source> Spot Prize Coming Up </source>
        <translation> Daar komt een verrassingsprijs </translation>
    </message>
    <message>
        <source> and the winner is </source>
        <translation> en de winnaar is </translation>
    </message>
    <message>
        <source>Longest after the nine letter word:</source>
        <translation>Het langst na het woord van negen letters:</translation>
    </message>
    <message>
        <source>Nobody found these ...</source>
        <translation>Deze heeft niemand gevonden ...</translation>
    </message>
    <message>
        <source>%1 found %2% of the points</source>
        <translation>%1 vond %2% van de punten</translation>
    </message>
    <message>
        <source> %1 word was possible, worth %2 points </source>
        <translation> %1 woord was mogelijk, goed voor %2 punten </translation>
    </message>
    <message numerus="yes">
        <source> %1 words were possible, worth %2 points </source>
        <translation>
            <numerusform> %1 woord was mogelijk, goed voor %2 punten </numerusform>
            <numerusform> %1 woorden waren mogelijk, goed voor %2 punten </numerusform>
        </translation>
    </message>
    <message>
        <source>No scores this season yet.</source>
        <translation>Nog geen scores dit seizoen.</translation>
    </message>
    <message>
        <source> Season leaders: %1 </source>
        <translation> Koplopers van het seizoen: %1 </translation>
    </message>
    <message>
        <source> in %1 round</source>
        <translation> in %1 ronde</translation>
    </message>
    <message numerus="yes">
        <source> in %1 rounds</source>
        <translation>
            <numerusform> in %1 ronde</numerusform>
            <numerusform> in %1 rondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody answered</source>
        <translation>Niemand heeft geantwoord</translation>
    </message>
    <message>
        <source> Ten seconds left </source>
        <translation> Nog tien seconden </translation>
    </message>
    <message numerus="yes">
        <source> %1 minutes left </source>
        <translation>
            <numerusform> Nog %1 minuut </numerusform>
            <numerusform> Nog %1 minuten </numerusform>
        </translation>
    </message>
    <message>
        <source> %1 minute left </source>
        <translation> Nog %1 minuut </translation>
    </message>
    <message>
        <source> Round %1 </source>
        <translation> Ronde %1 </translation>
    </message>
    <message>
        <source> Time is up </source>
        <translation> De tijd is om </translation>
    </message>
    <message>
        <source>The following words were rejected because they did not meet the rules ...</source>
        <translation>Deze woorden zijn afgewezen omdat ze niet aan de regels voldeden ...</translation>
    </message>
    <message>
        <source>The following words were rejected by the spell checker ...</source>
        <translation>Deze woorden zijn door de spellingcontrole afgewezen ...</translation>
    </message>
    <message>
        <source>The following words were accepted ...</source>
        <translation>Deze woorden zijn goedgekeurd ...</translation>
    </message>
    <message>
        <source>This host program may be downloaded from </source>
        <translation>Dit programma voor de spelleider is te downloaden op </translation>
    </message>
    <message>
        <source>The rules are simple ....</source>
        <translation>De regels zijn eenvoudig ....</translation>
    </message>
    <message>
        <source>I will show you the jumbled characters of a nine letter word. You make as many words of three letters or more from these within the time allowed and ESP them to me. Words MUST include the middle letter to be accepted.</source>
        <translation>Ik laat jullie de door elkaar gehusselde letters van een woord van negen letters zien. Maak daarmee binnen de tijd zoveel mogelijk woorden van drie letters of meer en stuur ze me per ESP. Woorden MOETEN de middelste letter bevatten om te tellen.</translation>
    </message>
    <message>
        <source>You may ESP the words individually or as a list with a SPACE between each word. You will get a point for each letter in each accepted word and 20 points if you get the nine letter word.</source>
        <translation>Je mag de woorden los sturen of als lijst met een SPATIE ertussen. Elke letter van een goedgekeurd woord levert een punt op, en het woord van negen letters 20 punten.</translation>
    </message>
    <message>
        <source>The spell checker is regional, so if your host is using the US English version then words like &apos;colour&apos; will be rejected. Similiarly if your host is using the UK English version, then &apos;color&apos; will be rejected. If in doubt, ask your host.</source>
        <translation>De spellingcontrole volgt het woordenboek dat de spelleider heeft gekozen: een spelling die het niet kent, wordt afgewezen. Twijfel je, vraag het de spelleider.</translation>
    </message>
    <message>
        <source>All words submitted are verified by the Microsoft Word spell checker, so if you word is rejected, don&apos;t blame me but rather email </source>
        <translation>Alle woorden worden door een spellingcontrole gecontroleerd. Wordt je woord afgewezen, klaag dan niet bij mij maar mail naar </translation>
    </message>
    <message>
        <source> Hosted by %1 </source>
        <translation> Spelleider: %1 </translation>
    </message>
    <message>
        <source> You have %1 minute </source>
        <translation> Jullie hebben %1 minuut </translation>
    </message>
    <message numerus="yes">
        <source> You have %1 minutes </source>
        <translation>
            <numerusform> Jullie hebben %1 minuut </numerusform>
            <numerusform> Jullie hebben %1 minuten </numerusform>
        </translation>
    </message>
    <message>
        <source> Time remaining: %1 </source>
        <translation> Resterende tijd: %1 </translation>
    </message>
    <message>
        <source>The time limit is %1 minute</source>
        <translation>De tijdslimiet is %1 minuut</translation>
    </message>
    <message numerus="yes">
        <source>The time limit is %1 minutes</source>
        <translation>
            <numerusform>De tijdslimiet is %1 minuut</numerusform>
            <numerusform>De tijdslimiet is %1 minuten</numerusform>
        </translation>
    </message>
    <message>
        <source> The nine letter word was </source>
        <translation> Het woord van negen letters was </translation>
    </message>
    <message>
        <source> Scores for Round </source>
        <translation> Scores van ronde </translation>
    </message>
    <message>
        <source> Scores after Round </source>
        <translation> Stand na ronde </translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>A score line: &quot;12 points Ann Bob&quot;.</extracomment>
        <translation>punt</translation>
    </message>
    <message numerus="yes">
        <source>points</source>
        <extracomment>A score line: &quot;12 points Ann Bob&quot;.</extracomment>
        <translation>
            <numerusform>punt</numerusform>
            <numerusform>punten</numerusform>
        </translation>
    </message>
    <message>
        <source>The following test words which are spelled differently in British and </source>
        <translation>Deze testwoorden, die in het Brits en het </translation>
    </message>
    <message>
        <source>American English were submitted to the spell checker ...</source>
        <translation>Amerikaans Engels anders gespeld worden, zijn aan de spellingcontrole voorgelegd ...</translation>
    </message>
    <message>
        <source> [British] </source>
        <translation> [Brits] </translation>
    </message>
    <message>
        <source> [American] </source>
        <translation> [Amerikaans] </translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>afgewezen</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>goedgekeurd</translation>
    </message>
    <message>
        <source> (house list)</source>
        <translation> (huislijst)</translation>
    </message>
    <message>
        <source>I am using an American English spell checker with this game</source>
        <translation>Ik gebruik in dit spel een spellingcontrole voor Amerikaans Engels</translation>
    </message>
    <message>
        <source>I am using a British English spell checker with this game</source>
        <translation>Ik gebruik in dit spel een spellingcontrole voor Brits Engels</translation>
    </message>
    <message>
        <source>This host program may be downloaded from Corvane&apos;s Home Page at </source>
        <translation>Dit programma voor de spelleider is te downloaden op de homepage van Corvane: </translation>
    </message>
    <message numerus="yes">
        <source>Got %1 words for round %2.</source>
        <translation>
            <numerusform>%1 woord ontvangen voor ronde %2.</numerusform>
            <numerusform>%1 woorden ontvangen voor ronde %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Got 1 word for round %1.</source>
        <translation>1 woord ontvangen voor ronde %1.</translation>
    </message>
    <message>
        <source>No round is running.</source>
        <translation>Er loopt geen ronde.</translation>
    </message>
    <message numerus="yes">
        <source> ... and %1 more</source>
        <translation>
            <numerusform> ... en nog %1</numerusform>
            <numerusform> ... en nog %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not words of the game (abbreviations, names) ...</source>
        <translation>Geen woorden van het spel (afkortingen, namen) ...</translation>
    </message>
    <message>
        <source>Send your words privately: /msg %1 your words</source>
        <translation>Stuur je woorden rechtstreeks naar mij: /msg %1 je woorden</translation>
    </message>
    <message>
        <source>Send your words with /answer words: your words, or in a direct message to %1</source>
        <translation>Stuur je woorden met /antwoord woorden: je woorden, of in een direct bericht aan %1</translation>
    </message>
    <message>
        <source> %1 are letters of their own here: type them as they are </source>
        <translation> %1 zijn hier eigen letters: typ ze precies zo </translation>
    </message>
    <message>
        <source> [new] </source>
        <translation> [nieuw] </translation>
    </message>
    <message>
        <source> [old] </source>
        <translation> [oud] </translation>
    </message>
    <message>
        <source> [right] </source>
        <translation> [goed] </translation>
    </message>
    <message>
        <source> [wrong] </source>
        <translation> [fout] </translation>
    </message>
    <message>
        <source>These words, spelled one way since the reform and another before it, were submitted to the spell checker ...</source>
        <translation>Deze woorden, sinds de hervorming anders gespeld dan ervoor, zijn aan de spellingcontrole voorgelegd ...</translation>
    </message>
    <message>
        <source>These words and their common misspellings were submitted to the spell checker ...</source>
        <translation>Deze woorden en hun gewone spelfouten zijn aan de spellingcontrole voorgelegd ...</translation>
    </message>
    <message>
        <source>I am using a German spell checker of the new spelling with this game</source>
        <translation>Ik gebruik in dit spel een Duitse spellingcontrole van de nieuwe spelling</translation>
    </message>
    <message>
        <source>I am using a French spell checker of the classical spelling with this game</source>
        <translation>Ik gebruik in dit spel een Franse spellingcontrole van de klassieke spelling</translation>
    </message>
    <message>
        <source>I am using a Dutch spell checker of the Netherlands with this game</source>
        <translation>Ik gebruik in dit spel een Nederlandse spellingcontrole uit Nederland</translation>
    </message>
    <message>
        <source>I am using a Portuguese spell checker of Portugal with this game</source>
        <translation>Ik gebruik in dit spel een Portugese spellingcontrole uit Portugal</translation>
    </message>
</context>
<context>
    <name>Discord</name>
    <message>
        <source>Send your words to the host, privately</source>
        <translation>Stuur je woorden privé naar de spelleider</translation>
    </message>
    <message>
        <source>Your words, with a space between each</source>
        <translation>Je woorden, met een spatie ertussen</translation>
    </message>
    <message>
        <source>answer</source>
        <extracomment>The slash command&apos;s name: small letters, no blanks, at most 32.</extracomment>
        <translation>antwoord</translation>
    </message>
    <message>
        <source>words</source>
        <extracomment>The slash command&apos;s option: small letters, no blanks, at most 32.</extracomment>
        <translation>woorden</translation>
    </message>
</context>
<context>
    <name>LiveDialog</name>
    <message>
        <source>Live page</source>
        <translation>Livepagina</translation>
    </message>
    <message>
        <source>Serve the live page</source>
        <translation>Livepagina aanbieden</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Let other devices on my network open it</source>
        <translation>Andere apparaten in mijn netwerk mogen hem openen</translation>
    </message>
    <message>
        <source>Anyone on your network who has the address can watch the page (never the answers).</source>
        <translation>Iedereen in je netwerk met het adres kan de pagina zien (nooit de antwoorden).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>For a stream</source>
        <translation>Voor een stream</translation>
    </message>
    <message>
        <source>For a stream:</source>
        <translation>Voor een stream:</translation>
    </message>
    <message>
        <source>The live page is off.</source>
        <translation>De livepagina staat uit.</translation>
    </message>
    <message>
        <source>The page cannot be served on port %1: %2</source>
        <translation>De pagina kan niet op poort %1 worden aangeboden: %2</translation>
    </message>
    <message>
        <source>Open this address in a browser, or scan the code:</source>
        <translation>Open dit adres in een browser of scan de code:</translation>
    </message>
    <message>
        <source>Starting ...</source>
        <translation>Starten ...</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>Live page...</source>
        <translation>Livepagina...</translation>
    </message>
</context>
</TS>

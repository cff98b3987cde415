<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Channel</name>
    <message>
        <source>Correction, round </source>
        <translation>Correzione, round </translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 punto</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 punto</numerusform>
            <numerusform>%1 punti</numerusform>
        </translation>
    </message>
    <message>
        <source> (was %1)</source>
        <translation> (prima %1)</translation>
    </message>
    <message>
        <source> Round %1 stopped: no scores this time </source>
        <translation> Round %1 interrotto: niente punti stavolta </translation>
    </message>
    <message>
        <source> has been banned from the game. All answers from that avatar will be ignored.</source>
        <translation> è stato bandito dal gioco. Tutte le risposte di quell&apos;avatar saranno ignorate.</translation>
    </message>
    <message>
        <source>The following avatars are banned from this game and will be ignored ...</source>
        <translation>Questi avatar sono banditi dal gioco e saranno ignorati ...</translation>
    </message>
    <message>
        <source>No players are banned.</source>
        <translation>Nessun giocatore è bandito.</translation>
    </message>
    <message>
        <source>The following players have participated in the game so far ...</source>
        <translation>Finora hanno partecipato questi giocatori ...</translation>
    </message>
    <message>
        <source>No players have taken part so far.</source>
        <translation>Finora non ha partecipato nessuno.</translation>
    </message>
    <message>
        <source> Spot Prize Coming Up </source>
        <translation> Sta per arrivare un premio a sorpresa </translation>
    </message>
    <message>
        <source> and the winner is </source>
        <translation> e il vincitore è </translation>
    </message>
    <message>
        <source>Longest after the nine letter word:</source>
        <translation>Le più lunghe dopo la parola di nove lettere:</translation>
    </message>
    <message>
        <source>Nobody found these ...</source>
        <translation>Nessuno ha trovato queste ...</translation>
    </message>
    <message>
        <source>%1 found %2% of the points</source>
        <translation>%1 ha trovato il %2% dei punti</translation>
    </message>
    <message>
        <source> %1 word was possible, worth %2 points </source>
        <translation> Era possibile %1 parola, per %2 punti </translation>
    </message>
    <message numerus="yes">
        <source> %1 words were possible, worth %2 points </source>
        <translation>
            <numerusform> Era possibile %1 parola, per %2 punti </numerusform>
            <numerusform> Erano possibili %1 parole, per %2 punti </numerusform>
        </translation>
    </message>
    <message>
        <source>No scores this season yet.</source>
        <translation>Ancora nessun punteggio in questa stagione.</translation>
    </message>
    <message>
        <source> Season leaders: %1 </source>
        <translation> In testa alla stagione: %1 </translation>
    </message>
    <message>
        <source> in %1 round</source>
        <translation> in %1 round</translation>
    </message>
    <message numerus="yes">
        <source> in %1 rounds</source>
        <translation>
            <numerusform> in %1 round</numerusform>
            <numerusform> in %1 round</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody answered</source>
        <translation>Nessuno ha risposto</translation>
    </message>
    <message>
        <source> Ten seconds left </source>
        <translation> Mancano dieci secondi </translation>
    </message>
    <message numerus="yes">
        <source> %1 minutes left </source>
        <translation>
            <numerusform> Manca %1 minuto </numerusform>
            <numerusform> Mancano %1 minuti </numerusform>
        </translation>
    </message>
    <message>
        <source> %1 minute left </source>
        <translation> Manca %1 minuto </translation>
    </message>
    <message>
        <source> Round %1 </source>
        <translation> Round %1 </translation>
    </message>
    <message>
        <source> Time is up </source>
        <translation> Tempo scaduto </translation>
    </message>
    <message>
        <source>The following words were rejected because they did not meet the rules ...</source>
        <translation>Queste parole sono state respinte perché non rispettavano le regole ...</translation>
    </message>
    <message>
        <source>The following words were rejected by the spell checker ...</source>
        <translation>Il correttore ortografico ha respinto queste parole ...</translation>
    </message>
    <message>
        <source>The following words were accepted ...</source>
        <translation>Queste parole sono state accettate ...</translation>
    </message>
    <message>
        <source>This host program may be downloaded from </source>
        <translation>Questo programma per chi conduce si scarica da </translation>
    </message>
    <message>
        <source>The rules are simple ....</source>
        <translation>Le regole sono semplici ....</translation>
    </message>
    <message>
        <source>I will show you the jumbled characters of a nine letter word. You make as many words of three letters or more from these within the time allowed and ESP them to me. Words MUST include the middle letter to be accepted.</source>
        <translation>Vi mostrerò le lettere mescolate di una parola di nove lettere. Formate quante più parole potete di tre o più lettere entro il tempo concesso e mandatemele via ESP. Le parole DEVONO contenere la lettera centrale per essere accettate.</translation>
    </message>
    <message>
        <source>You may ESP the words individually or as a list with a SPACE between each word. You will get a point for each letter in each accepted word and 20 points if you get the nine letter word.</source>
        <translation>Potete mandare le parole una alla volta o in una lista separate da uno SPAZIO. Ogni lettera di ogni parola accettata vale un punto, e la parola di nove lettere ne vale 20.</translation>
    </message>
    <message>
        <source>The spell checker is regional, so if your host is using the US English version then words like &apos;colour&apos; will be rejected. Similiarly if your host is using the UK English version, then &apos;color&apos; will be rejected. If in doubt, ask your host.</source>
        <translation>Il correttore segue il dizionario scelto da chi conduce: una grafia che non conosce viene respinta. Nel dubbio, chiedete a chi conduce.</translation>
    </message>
    <message>
        <source>All words submitted are verified by the Microsoft Word spell checker, so if you word is rejected, don&apos;t blame me but rather email </source>
        <translation>Tutte le parole sono verificate da un correttore ortografico: se la vostra viene respinta, non prendetevela con me ma scrivete a </translation>
    </message>
    <message>
        <source> Hosted by %1 </source>
        <translation> Conduce %1 </translation>
    </message>
    <message>
        <source> You have %1 minute </source>
        <translation> Avete %1 minuto </translation>
    </message>
    <message numerus="yes">
        <source> You have %1 minutes </source>
        <translation>
            <numerusform> Avete %1 minuto </numerusform>
            <numerusform> Avete %1 minuti </numerusform>
        </translation>
    </message>
    <message>
        <source> Time remaining: %1 </source>
        <translation> Tempo rimasto: %1 </translation>
    </message>
    <message>
        <source>The time limit is %1 minute</source>
        <translation>Il tempo è di %1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>The time limit is %1 minutes</source>
        <translation>
            <numerusform>Il tempo è di %1 minuto</numerusform>
            <numerusform>Il tempo è di %1 minuti</numerusform>
        </translation>
    </message>
    <message>
        <source> The nine letter word was </source>
        <translation> La parola di nove lettere era </translation>
    </message>
    <message>
        <source> Scores for Round </source>
        <translation> Punti del round </translation>
    </message>
    <message>
        <source> Scores after Round </source>
        <translation> Punti dopo il round </translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>A score line: &quot;12 points Ann Bob&quot;.</extracomment>
        <translation>punto</translation>
    </message>
    <message numerus="yes">
        <source>points</source>
        <extracomment>A score line: &quot;12 points Ann Bob&quot;.</extracomment>
        <translation>
            <numerusform>punto</numerusform>
            <numerusform>punti</numerusform>
        </translation>
    </message>
    <message>
        <source>The following test words which are spelled differently in British and </source>
        <translation>Queste parole di prova, scritte in modo diverso in inglese britannico e </translation>
    </message>
    <message>
        <source>American English were submitted to the spell checker ...</source>
        <translation>americano, sono state sottoposte al correttore ...</translation>
    </message>
    <message>
        <source> [British] </source>
        <translation> [britannico] </translation>
    </message>
    <message>
        <source> [American] </source>
        <translation> [americano] </translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>respinta</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>accettata</translation>
    </message>
    <message>
        <source> (house list)</source>
        <translation> (lista della casa)</translation>
    </message>
    <message>
        <source>I am using an American English spell checker with this game</source>
        <translation>In questa partita uso un correttore di inglese americano</translation>
    </message>
    <message>
        <source>I am using a British English spell checker with this game</source>
        <translation>In questa partita uso un correttore di inglese britannico</translation>
    </message>
    <message>
        <source>This host program may be downloaded from Corvane&apos;s Home Page at </source>
        <translation>Questo programma per chi conduce si scarica dalla pagina di Corvane: </translation>
    </message>
    <message numerus="yes">
        <source>Got %1 words for round %2.</source>
        <translation>
            <numerusform>Ricevuta %1 parola per il round %2.</numerusform>
            <numerusform>Ricevute %1 parole per il round %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Got 1 word for round %1.</source>
        <translation>Ricevuta 1 parola per il round %1.</translation>
    </message>
    <message>
        <source>No round is running.</source>
        <translation>Nessun round in corso.</translation>
    </message>
    <message numerus="yes">
        <source> ... and %1 more</source>
        <translation>
            <numerusform> ... e %1 altra</numerusform>
            <numerusform> ... e altre %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not words of the game (abbreviations, names) ...</source>
        <translation>Non sono parole del gioco (abbreviazioni, nomi) ...</translation>
    </message>
    <message>
        <source>Send your words privately: /msg %1 your words</source>
        <translation>Mandate le vostre parole in privato: /msg %1 le vostre parole</translation>
    </message>
    <message>
        <source>Send your words with /answer words: your words, or in a direct message to %1</source>
        <translation>Mandate le vostre parole con /risposta parole: le vostre parole, o in un messaggio diretto a %1</translation>
    </message>
    <message>
        <source> %1 are letters of their own here: type them as they are </source>
        <translation> %1 sono lettere a sé qui: scrivetele così come sono </translation>
    </message>
    <message>
        <source> [new] </source>
        <translation> [nuova] </translation>
    </message>
    <message>
        <source> [old] </source>
        <translation> [vecchia] </translation>
    </message>
    <message>
        <source> [right] </source>
        <translation> [giusta] </translation>
    </message>
    <message>
        <source> [wrong] </source>
        <translation> [sbagliata] </translation>
    </message>
    <message>
        <source>These words, spelled one way since the reform and another before it, were submitted to the spell checker ...</source>
        <translation>Queste parole, scritte in un modo dopo la riforma e in un altro prima, sono state date al correttore ...</translation>
    </message>
    <message>
        <source>These words and their common misspellings were submitted to the spell checker ...</source>
        <translation>Queste parole e i loro errori più comuni sono stati dati al correttore ...</translation>
    </message>
    <message>
        <source>I am using a German spell checker of the new spelling with this game</source>
        <translation>In questo gioco uso un correttore tedesco della nuova ortografia</translation>
    </message>
    <message>
        <source>I am using a French spell checker of the classical spelling with this game</source>
        <translation>In questo gioco uso un correttore francese dell'ortografia classica</translation>
    </message>
    <message>
        <source>I am using a Dutch spell checker of the Netherlands with this game</source>
        <translation>In questo gioco uso un correttore olandese dei Paesi Bassi</translation>
    </message>
    <message>
        <source>I am using a Portuguese spell checker of Portugal with this game</source>
        <translation>In questo gioco uso un correttore portoghese del Portogallo</translation>
    </message>
</context>
<context>
    <name>Discord</name>
    <message>
        <source>Send your words to the host, privately</source>
        <translation>Manda le tue parole a chi conduce, in privato</translation>
    </message>
    <message>
        <source>Your words, with a space between each</source>
        <translation>Le tue parole, separate da uno spazio</translation>
    </message>
    <message>
        <source>answer</source>
        <extracomment>The slash command&apos;s name: small letters, no blanks, at most 32.</extracomment>
        <translation>risposta</translation>
    </message>
    <message>
        <source>words</source>
        <extracomment>The slash command&apos;s option: small letters, no blanks, at most 32.</extracomment>
        <translation>parole</translation>
    </message>
</context>
<context>
    <name>LiveDialog</name>
    <message>
        <source>Live page</source>
        <translation>Pagina dal vivo</translation>
    </message>
    <message>
        <source>Serve the live page</source>
        <translation>Pubblica la pagina dal vivo</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Let other devices on my network open it</source>
        <translation>Lascia che altri dispositivi della mia rete la aprano</translation>
    </message>
    <message>
        <source>Anyone on your network who has the address can watch the page (never the answers).</source>
        <translation>Chiunque nella tua rete abbia l&apos;indirizzo può vedere la pagina (mai le risposte).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>For a stream</source>
        <translation>Per uno stream</translation>
    </message>
    <message>
        <source>For a stream:</source>
        <translation>Per uno stream:</translation>
    </message>
    <message>
        <source>The live page is off.</source>
        <translation>La pagina dal vivo è spenta.</translation>
    </message>
    <message>
        <source>The page cannot be served on port %1: %2</source>
        <translation>La pagina non può essere pubblicata sulla porta %1: %2</translation>
    </message>
    <message>
        <source>Open this address in a browser, or scan the code:</source>
        <translation>Apri questo indirizzo in un browser o scansiona il codice:</translation>
    </message>
    <message>
        <source>Starting ...</source>
        <translation>Avvio ...</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>Live page...</source>
        <translation>Pagina dal vivo...</translation>
    </message>
</context>
</TS>

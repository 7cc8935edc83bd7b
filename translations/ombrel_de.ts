<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Certificates</name>
    <message>
        <location filename="../certs/CertificateDetails.cpp" line="+72"/>
        <source>%1 %2 bits</source>
        <translation>%1 %2 Bit</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Digital Signature</source>
        <translation>Digitale Signatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non Repudiation</source>
        <translation>Nichtabstreitbarkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key Encipherment</source>
        <translation>Schlüsselverschlüsselung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Encipherment</source>
        <translation>Datenverschlüsselung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key Agreement</source>
        <translation>Schlüsselvereinbarung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificate Sign</source>
        <translation>Zertifikatsignatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRL Sign</source>
        <translation>CRL-Signatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encipher Only</source>
        <translation>Nur verschlüsseln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decipher Only</source>
        <translation>Nur entschlüsseln</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>expired on %1-%2-%3</source>
        <translation>abgelaufen am %2.%1.%3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>expires today</source>
        <translation>läuft heute ab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>expires in 1 day</source>
        <translation>läuft in 1 Tag ab</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>expires in %n days</source>
        <translation>
            <numerusform>läuft in %n Tag ab</numerusform>
            <numerusform>läuft in %n Tagen ab</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../certs/CertificateRequest.cpp" line="+135"/>
        <source>The common name is required.</source>
        <translation>Der allgemeine Name (CN) ist erforderlich.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The names may not hold control characters.</source>
        <translation>Die Namen dürfen keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Names may be at most %1 characters long.</source>
        <translation>Namen dürfen höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The country is two letters, such as DE or US.</source>
        <translation>Das Land besteht aus zwei Buchstaben, etwa DE oder US.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The e-mail address (E) may hold ASCII characters only, no accented letters.</source>
        <translation>Die E-Mail-Adresse (E) darf nur ASCII-Zeichen enthalten, keine Umlaute oder Buchstaben mit Akzent.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The e-mail address (E) may be at most %1 characters long.</source>
        <translation>Die E-Mail-Adresse (E) darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>&apos;%1&apos; is not an e-mail address.</source>
        <translation>„%1“ ist keine E-Mail-Adresse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is not a DNS name.</source>
        <translation>„%1“ ist kein DNS-Name.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the subject ends in a lone backslash</source>
        <translation>der Inhaber endet mit einem einzelnen Backslash</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; is not FIELD=value</source>
        <translation>„%1“ hat nicht die Form FELD=Wert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unknown field &apos;%1&apos;: use CN, O, OU, C or E</source>
        <translation>unbekanntes Feld „%1“: verwenden Sie CN, O, OU, C oder E</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is given twice</source>
        <translation>%1 ist doppelt angegeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 has no value</source>
        <translation>%1 hat keinen Wert</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&apos;%1&apos; is not email:ADDRESS or dns:NAME</source>
        <translation>„%1“ hat nicht die Form email:ADDRESS oder dns:NAME</translation>
    </message>
    <message>
        <location filename="../certs/SlotKeyInfo.cpp" line="+113"/>
        <source>made here on the card</source>
        <translation>hier auf der Karte erzeugt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>made on the computer</source>
        <translation>auf dem Computer erzeugt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>ConnectionDoctor</name>
    <message>
        <location filename="../qml/ConnectionDoctor.qml" line="+35"/>
        <source>Why is my key not found?</source>
        <translation>Warum wird mein Schlüssel nicht gefunden?</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Look again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <location filename="../doctor/ConnectionDoctor.cpp" line="+26"/>
        <source>The smart-card service is not installed</source>
        <translation>Der Smartcard-Dienst ist nicht installiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install it, then plug the key in again:
    sudo apt install pcscd</source>
        <translation>Installieren Sie ihn und stecken Sie den Schlüssel neu ein:
    sudo apt install pcscd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The smart-card service is not running</source>
        <translation>Der Smartcard-Dienst läuft nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start it:
    sudo systemctl start pcscd.socket
and to have it at every start:
    sudo systemctl enable pcscd.socket</source>
        <translation>Starten Sie ihn:
    sudo systemctl start pcscd.socket
und damit er bei jedem Systemstart läuft:
    sudo systemctl enable pcscd.socket</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Install a udev rule that lets the user at the computer open it: the file
    /etc/udev/rules.d/70-ombrel-key.rules
holding the line
    KERNEL==&quot;hidraw*&quot;, SUBSYSTEM==&quot;hidraw&quot;, ATTRS{idVendor}==&quot;%1&quot;, ATTRS{idProduct}==&quot;%2&quot;, TAG+=&quot;uaccess&quot;
then run  sudo udevadm control --reload-rules  and plug the key in again</source>
        <translation>Installieren Sie eine udev-Regel, mit der der Benutzer am Computer es öffnen darf: die Datei
    /etc/udev/rules.d/70-ombrel-key.rules
mit der Zeile
    KERNEL==&quot;hidraw*&quot;, SUBSYSTEM==&quot;hidraw&quot;, ATTRS{idVendor}==&quot;%1&quot;, ATTRS{idProduct}==&quot;%2&quot;, TAG+=&quot;uaccess&quot;
führen Sie dann  sudo udevadm control --reload-rules  aus und stecken Sie den Schlüssel neu ein</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 (process %2)</source>
        <translation>%1 (Prozess %2)</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+61"/>
        <source>The key&apos;s FIDO2 device is there, but you may not open it</source>
        <translation>Das FIDO2-Gerät des Schlüssels ist vorhanden, aber Sie dürfen es nicht öffnen</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>The smart-card service sees no reader at all</source>
        <translation>Der Smartcard-Dienst sieht überhaupt kein Lesegerät</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plug the key in, straight into the computer rather than through a hub.
If it is plugged in, the service does not recognise it: unplug it and
plug it in again, or restart the service:
    sudo systemctl restart pcscd</source>
        <translation>Stecken Sie den Schlüssel direkt am Computer ein, nicht über einen Hub.
Steckt er bereits, erkennt der Dienst ihn nicht: ziehen Sie ihn ab und
stecken Sie ihn wieder ein, oder starten Sie den Dienst neu:
    sudo systemctl restart pcscd</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Only readers of another make are attached: %1</source>
        <translation>Nur Lesegeräte anderer Hersteller sind angeschlossen: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This manager looks after Ombrel FIDO2 keys only. Plug your key in; the
other readers may stay.</source>
        <translation>Dieses Programm verwaltet nur Ombrel FIDO2-Schlüssel. Stecken Sie Ihren
Schlüssel ein; die anderen Lesegeräte können bleiben.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The system does not let you see which program it is. Close programs that
use smart cards (mail and browser certificate add-ons, gpg&apos;s scdaemon,
remote-desktop clients), or unplug the key and plug it in again.</source>
        <translation>Das System zeigt nicht, welches Programm es ist. Schließen Sie Programme,
die Smartcards nutzen (Zertifikat-Add-ons von Mail und Browser, scdaemon
von gpg, Remote-Desktop-Clients), oder stecken Sie den Schlüssel neu ein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Programs talking to the smart-card service now: %1.
Close the one that holds the key (for gpg&apos;s card daemon:  gpgconf --kill scdaemon),
or unplug the key and plug it in again.</source>
        <translation>Programme, die gerade den Smartcard-Dienst nutzen: %1.
Schließen Sie das belegende Programm (gpg-Kartendienst:  gpgconf --kill scdaemon),
oder ziehen Sie den Schlüssel ab und stecken Sie ihn wieder ein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Another program holds the key for itself</source>
        <translation>Ein anderes Programm belegt den Schlüssel exklusiv</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The key&apos;s reader is there, but holds no card that answers</source>
        <translation>Das Lesegerät des Schlüssels ist vorhanden, enthält aber keine Karte, die antwortet</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Unplug the key, wait a few seconds and plug it in again.</source>
        <translation>Ziehen Sie den Schlüssel ab, warten Sie einige Sekunden und stecken Sie ihn wieder ein.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The key&apos;s reader does not answer (PC/SC error 0x%1)</source>
        <translation>Das Lesegerät des Schlüssels antwortet nicht (PC/SC-Fehler 0x%1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The key&apos;s smart-card side is there, but its FIDO2 device is not</source>
        <translation>Die Smartcard-Seite des Schlüssels ist vorhanden, sein FIDO2-Gerät aber nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unplug the key and plug it in again. If it stays missing, the FIDO2
interface may be turned off on the key, or the kernel&apos;s hidraw driver
is not loaded.</source>
        <translation>Ziehen Sie den Schlüssel ab und stecken Sie ihn wieder ein. Fehlt
es weiterhin, ist vielleicht die FIDO2-Schnittstelle am Schlüssel
ausgeschaltet, oder der hidraw-Treiber des Kernels ist nicht geladen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The key is there and answers</source>
        <translation>Der Schlüssel ist vorhanden und antwortet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the manager still shows no key, wait two seconds for its next look.</source>
        <translation>Zeigt das Programm noch immer keinen Schlüssel, warten Sie zwei Sekunden bis zur nächsten Prüfung.</translation>
    </message>
</context>
<context>
    <name>ExportFileQuestion</name>
    <message>
        <location filename="../qml/ExportFileQuestion.qml" line="+48"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
</context>
<context>
    <name>Fido</name>
    <message>
        <location filename="../fido/FidoScreenValues.cpp" line="+13"/>
        <source>Not reported</source>
        <translation>Nicht gemeldet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supported</source>
        <translation>Unterstützt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not supported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Set</source>
        <translation>Gesetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not set</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Built in</source>
        <translation>Eingebaut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Built in, not set up</source>
        <translation>Eingebaut, nicht eingerichtet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not built in</source>
        <translation>Nicht eingebaut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Protection: %1</source>
        <translation>Schutz: %1</translation>
    </message>
    <message>
        <location filename="../fido/Passkeys.cpp" line="+96"/>
        <source>always needs PIN</source>
        <translation>erfordert immer die PIN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>needs PIN when not listed</source>
        <translation>erfordert die PIN, wenn nicht aufgelistet</translation>
    </message>
</context>
<context>
    <name>Fido2</name>
    <message>
        <location filename="../qml/Fido2.qml" line="+16"/>
        <source>No PIN is set</source>
        <translation>Keine PIN gesetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set PIN</source>
        <translation>PIN setzen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>PIN must be changed before use</source>
        <translation>PIN muss vor der Nutzung geändert werden</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>PIN is set, %n retries left</source>
        <translation>
            <numerusform>PIN gesetzt, noch %n Versuch</numerusform>
            <numerusform>PIN gesetzt, noch %n Versuche</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PIN is set, retries unknown</source>
        <translation>PIN gesetzt, Versuche unbekannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change PIN</source>
        <translation>PIN ändern</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No access to FIDO2 interface</source>
        <translation>Kein Zugriff auf die FIDO2-Schnittstelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FIDO2 interface not found</source>
        <translation>FIDO2-Schnittstelle nicht gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FIDO2 interface not opened</source>
        <translation>FIDO2-Schnittstelle nicht geöffnet</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Remove your key and insert it again</source>
        <translation>Ziehen Sie Ihren Schlüssel ab und stecken Sie ihn wieder ein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Touch your key</source>
        <translation>Berühren Sie Ihren Schlüssel</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>This erases every FIDO2 credential on the key (no passkeys
are on it) and its FIDO2 PIN. It cannot be undone.</source>
        <translation>Dies löscht alle FIDO2-Anmeldedaten auf dem Schlüssel (es sind
keine Passkeys darauf) und seine FIDO2-PIN. Das ist endgültig.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This erases every FIDO2 credential on the key, among them
1 passkey, and its FIDO2 PIN. It cannot be undone.</source>
        <translation>Dies löscht alle FIDO2-Anmeldedaten auf dem Schlüssel, darunter
1 Passkey, und seine FIDO2-PIN. Das ist endgültig.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>This erases every FIDO2 credential on the key, among them
%n passkeys, and its FIDO2 PIN. It cannot be undone.</source>
        <translation>
            <numerusform>Dies löscht alle FIDO2-Anmeldedaten auf dem Schlüssel, darunter
%n Passkey, und seine FIDO2-PIN. Das ist endgültig.</numerusform>
            <numerusform>Dies löscht alle FIDO2-Anmeldedaten auf dem Schlüssel, darunter
%n Passkeys, und seine FIDO2-PIN. Das ist endgültig.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Fido2Form.ui</name>
    <message>
        <location filename="../qml/Fido2Form.ui.qml" line="+39"/>
        <source>This erases every FIDO2 credential on the key
and its FIDO2 PIN. It cannot be undone.</source>
        <translation>Dies löscht alle FIDO2-Anmeldedaten auf dem Schlüssel
und seine FIDO2-PIN. Das ist endgültig.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>FIDO2</source>
        <translation>FIDO2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Home/FIDO2</source>
        <translation>Start/FIDO2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FIDO2 PIN</source>
        <translation>FIDO2-PIN</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No PIN is set</source>
        <translation>Keine PIN gesetzt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Change PIN</source>
        <translation>PIN ändern</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Restore defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+114"/>
        <source>Reset FIDO</source>
        <translation>FIDO zurücksetzen</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Access error. Try re-starting application
with &quot;Run as administrator&quot; option</source>
        <translation>Zugriffsfehler. Starten Sie das Programm neu
mit der Option „Als Administrator ausführen“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access error. This user may not use the key&apos;s
FIDO2 device: install the udev rule
/usr/lib/udev/rules.d/70-ombrel-key.rules
(see README) and plug the key in again</source>
        <translation>Zugriffsfehler. Dieser Benutzer darf das FIDO2-Gerät
des Schlüssels nicht nutzen: udev-Regel installieren
/usr/lib/udev/rules.d/70-ombrel-key.rules
(siehe README), Schlüssel neu einstecken</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FIDO token has been reset successfully</source>
        <translation>FIDO-Token wurde erfolgreich zurückgesetzt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>FIDO token reset failed
A key allows a reset only within seconds of being plugged in: unplug it, plug it in again and reset at once</source>
        <translation>Zurücksetzen des FIDO-Tokens fehlgeschlagen
Ein Schlüssel erlaubt das Zurücksetzen nur in den ersten Sekunden nach dem Einstecken: ziehen Sie ihn ab, stecken Sie ihn wieder ein und setzen Sie ihn sofort zurück</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>PIN retries exhausted. RESET token to recover.
RESET would erase all information on token</source>
        <translation>Keine PIN-Versuche mehr. Token ZURÜCKSETZEN.
ZURÜCKSETZEN löscht alle Daten auf dem Token</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Reset FIDO2 on this key?</source>
        <translation>FIDO2 auf diesem Schlüssel zurücksetzen?</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+64"/>
        <location line="+3"/>
        <location line="+63"/>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Touch your key</source>
        <translation>Berühren Sie Ihren Schlüssel</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Nothing was reset</source>
        <translation>Nichts wurde zurückgesetzt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No touch within 30 seconds: nothing was reset</source>
        <translation>Keine Berührung innerhalb von 30 Sekunden: nichts wurde zurückgesetzt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The key was removed: nothing was reset</source>
        <translation>Der Schlüssel wurde abgezogen: nichts wurde zurückgesetzt</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Nothing was reset: a key takes a reset only within 10 seconds of being plugged in.
Try again, then remove your key and insert it again when asked.</source>
        <translation>Nichts wurde zurückgesetzt: Ein Schlüssel lässt sich nur in den ersten 10 Sekunden nach dem Einstecken zurücksetzen.
Versuchen Sie es erneut und ziehen Sie den Schlüssel ab und stecken Sie ihn wieder ein, wenn Sie dazu aufgefordert werden.</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>Fido2Info</name>
    <message>
        <location filename="../qml/Fido2Info.qml" line="+13"/>
        <source>Authenticator details could not be read</source>
        <translation>Details des Authentifikators konnten nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AAGUID</source>
        <translation>AAGUID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extensions</source>
        <translation>Erweiterungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client PIN</source>
        <translation>Client-PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resident keys</source>
        <translation>Residente Schlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Credential management</source>
        <translation>Anmeldedatenverwaltung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User verification</source>
        <translation>Benutzerüberprüfung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum PIN length</source>
        <translation>Minimale PIN-Länge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Always require PIN</source>
        <translation>PIN immer verlangen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN change required</source>
        <translation>PIN-Änderung erforderlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN protocols</source>
        <translation>PIN-Protokolle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Room for passkeys</source>
        <translation>Platz für Passkeys</translation>
    </message>
</context>
<context>
    <name>Fido2InfoForm.ui</name>
    <message>
        <location filename="../qml/Fido2InfoForm.ui.qml" line="+30"/>
        <source>Authenticator</source>
        <translation>Authentifikator</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Home/FIDO2/Details</source>
        <translation>Start/FIDO2/Details</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
</context>
<context>
    <name>Fido2Links</name>
    <message>
        <location filename="../qml/Fido2Links.qml" line="+17"/>
        <source>Details &gt;</source>
        <translation>Details &gt;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Passkeys &gt;</source>
        <translation>Passkeys &gt;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings &gt;</source>
        <translation>Einstellungen &gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FIDO2 settings</source>
        <translation>FIDO2-Einstellungen</translation>
    </message>
</context>
<context>
    <name>Fido2Passkeys</name>
    <message>
        <location filename="../qml/Fido2Passkeys.qml" line="+54"/>
        <source>No passkeys on this token, room for %1</source>
        <translation>Keine Passkeys auf diesem Token, Platz für %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No passkeys on this token</source>
        <translation>Keine Passkeys auf diesem Token</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 passkey on this token, room for %1 more</source>
        <translation>1 Passkey auf diesem Token, Platz für %1 weitere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 passkey on this token</source>
        <translation>1 Passkey auf diesem Token</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n passkeys on this token, room for %1 more</source>
        <translation>
            <numerusform>%n Passkey auf diesem Token, Platz für %1 weitere</numerusform>
            <numerusform>%n Passkeys auf diesem Token, Platz für %1 weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n passkeys on this token</source>
        <translation>
            <numerusform>%n Passkey auf diesem Token</numerusform>
            <numerusform>%n Passkeys auf diesem Token</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+51"/>
        <source>Enter the FIDO2 PIN to show the passkeys on this token</source>
        <translation>Geben Sie die FIDO2-PIN ein, um die Passkeys auf diesem Token anzuzeigen</translation>
    </message>
    <message numerus="yes">
        <location line="-50"/>
        <source>Wrong PIN, %n retries left</source>
        <translation>
            <numerusform>Falsche PIN, noch %n Versuch</numerusform>
            <numerusform>Falsche PIN, noch %n Versuche</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the FIDO2 PIN again</source>
        <translation>Geben Sie die FIDO2-PIN erneut ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+45"/>
        <source>FIDO2 PIN is blocked. RESET token to recover</source>
        <translation>FIDO2-PIN gesperrt. Zum Wiederherstellen Token ZURÜCKSETZEN</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>PIN retries exhausted. RESET token to recover.
RESET would erase all information on token</source>
        <translation>Keine PIN-Versuche mehr. Token ZURÜCKSETZEN.
ZURÜCKSETZEN löscht alle Daten auf dem Token</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove and insert the token again, then enter the FIDO2 PIN</source>
        <translation>Ziehen Sie den Token ab, stecken Sie ihn wieder ein und geben Sie die FIDO2-PIN ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many wrong PINs in a row.
Remove and insert the token again</source>
        <translation>Zu viele falsche PINs in Folge.
Token abziehen und wieder einstecken</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+37"/>
        <source>No FIDO2 PIN is set. Set a PIN to manage passkeys</source>
        <translation>Keine FIDO2-PIN gesetzt. Setzen Sie eine PIN, um Passkeys zu verwalten</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+33"/>
        <source>This token cannot manage passkeys</source>
        <translation>Dieser Token kann keine Passkeys verwalten</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>PIN is short
FIDO2 PIN has at least 4 characters</source>
        <translation>PIN ist zu kurz
Die FIDO2-PIN hat mindestens 4 Zeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN is long
FIDO2 PIN has to be at most 63 bytes</source>
        <translation>PIN ist zu lang
Die FIDO2-PIN darf höchstens 63 Byte lang sein</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Passkeys could not be read</source>
        <translation>Passkeys konnten nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FIDO2 interface not opened</source>
        <translation>FIDO2-Schnittstelle nicht geöffnet</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>an unnamed user</source>
        <translation>einem unbenannten Benutzer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the passkey of %1
for %2?
This cannot be undone.</source>
        <translation>Den Passkey von %1
für %2 löschen?
Dies lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Passkey deleted</source>
        <translation>Passkey gelöscht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Passkey could not be deleted</source>
        <translation>Passkey konnte nicht gelöscht werden</translation>
    </message>
</context>
<context>
    <name>Fido2PasskeysForm.ui</name>
    <message>
        <location filename="../qml/Fido2PasskeysForm.ui.qml" line="+68"/>
        <source>Passkeys</source>
        <translation>Passkeys</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Home/FIDO2/Passkeys</source>
        <translation>Start/FIDO2/Passkeys</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+9"/>
        <location line="+5"/>
        <source>FIDO2 PIN</source>
        <translation>FIDO2-PIN</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Site</source>
        <translation>Website</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Passkey for %1, user %2, name %3</source>
        <translation>Passkey für %1, Benutzer %2, Name %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passkey for %1, user %2</source>
        <translation>Passkey für %1, Benutzer %2</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+85"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Delete passkey for %1, user %2</source>
        <translation>Passkey löschen für %1, Benutzer %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Fido2PinChange</name>
    <message numerus="yes">
        <location filename="../qml/Fido2PinChange.qml" line="+87"/>
        <source>PIN must be changed before use: choose a new PIN of at least %n characters</source>
        <translation>
            <numerusform>PIN muss vor der Nutzung geändert werden: wählen Sie eine neue PIN mit mindestens %n Zeichen</numerusform>
            <numerusform>PIN muss vor der Nutzung geändert werden: wählen Sie eine neue PIN mit mindestens %n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>This key asks for a PIN of at least %n characters</source>
        <translation>
            <numerusform>Dieser Schlüssel verlangt eine PIN mit mindestens %n Zeichen</numerusform>
            <numerusform>Dieser Schlüssel verlangt eine PIN mit mindestens %n Zeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Fido2PinChangeForm.ui</name>
    <message>
        <location filename="../qml/Fido2PinChangeForm.ui.qml" line="+41"/>
        <source>Change FIDO2 PIN</source>
        <translation>FIDO2-PIN ändern</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Home/FIDO2/Change PIN</source>
        <translation>Start/FIDO2/PIN ändern</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+35"/>
        <location line="+5"/>
        <source>Current PIN</source>
        <translation>Aktuelle PIN</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+35"/>
        <location line="+6"/>
        <source>New PIN</source>
        <translation>Neue PIN</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+36"/>
        <location line="+5"/>
        <source>Confirm new PIN</source>
        <translation>Neue PIN bestätigen</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>4 to 63 characters</source>
        <translation>4 bis 63 Zeichen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Change PIN</source>
        <translation>PIN ändern</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>Error new PIN is short
This key asks for at least %n characters</source>
        <translation>
            <numerusform>Fehler: Neue PIN ist zu kurz
Dieser Schlüssel verlangt mindestens %n Zeichen</numerusform>
            <numerusform>Fehler: Neue PIN ist zu kurz
Dieser Schlüssel verlangt mindestens %n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error new PIN is short
FIDO2 PIN has to be at least 4 digits</source>
        <translation>Fehler: Neue PIN ist zu kurz
Die FIDO2-PIN muss mindestens 4 Zeichen haben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New PINs do not match</source>
        <translation>Die neuen PINs stimmen nicht überein</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PIN changed successfully</source>
        <translation>PIN erfolgreich geändert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PIN change error</source>
        <translation>Fehler beim Ändern der PIN</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error PIN is long
FIDO2 PIN has to be at most 63 bytes:
a digit takes 1, an accented letter 2 or more</source>
        <translation>Fehler: PIN ist zu lang
Die FIDO2-PIN darf höchstens 63 Byte lang sein:
eine Ziffer braucht 1, ein Buchstabe mit Akzent 2 oder mehr</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error current PIN is short
FIDO2 PIN has at least 4 characters</source>
        <translation>Fehler: Aktuelle PIN ist zu kurz
Die FIDO2-PIN hat mindestens 4 Zeichen</translation>
    </message>
</context>
<context>
    <name>Fido2Settings</name>
    <message>
        <location filename="../qml/Fido2Settings.qml" line="+35"/>
        <source>FIDO2 interface not opened</source>
        <translation>FIDO2-Schnittstelle nicht geöffnet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This token offers no FIDO2 settings</source>
        <translation>Dieser Token bietet keine FIDO2-Einstellungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PIN must be changed before use</source>
        <translation>PIN muss vor der Nutzung geändert werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each change asks for the FIDO2 PIN</source>
        <translation>Jede Änderung verlangt die FIDO2-PIN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No FIDO2 PIN is set: set one first, this token asks for it for every change</source>
        <translation>Keine FIDO2-PIN gesetzt: setzen Sie zuerst eine, dieser Token verlangt sie für jede Änderung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No FIDO2 PIN is set: changes are made without one</source>
        <translation>Keine FIDO2-PIN gesetzt: Änderungen erfolgen ohne PIN</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Minimum PIN length: %n characters</source>
        <translation>
            <numerusform>Minimale PIN-Länge: %n Zeichen</numerusform>
            <numerusform>Minimale PIN-Länge: %n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PIN change: required before use</source>
        <translation>PIN-Änderung: vor der Nutzung erforderlich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PIN change</source>
        <translation>PIN-Änderung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Always require PIN: On</source>
        <translation>PIN immer verlangen: An</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Always require PIN: Off</source>
        <translation>PIN immer verlangen: Aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+99"/>
        <source>Turn off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <location line="-99"/>
        <location line="+103"/>
        <source>Turn on</source>
        <translation>Einschalten</translation>
    </message>
    <message numerus="yes">
        <location line="-79"/>
        <source>Wrong PIN, %n retries left</source>
        <translation>
            <numerusform>Falsche PIN, noch %n Versuch</numerusform>
            <numerusform>Falsche PIN, noch %n Versuche</numerusform>
        </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong PIN</source>
        <translation>Falsche PIN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PIN retries exhausted. RESET token to recover.
RESET would erase all information on token</source>
        <translation>Keine PIN-Versuche mehr. Token ZURÜCKSETZEN.
ZURÜCKSETZEN löscht alle Daten auf dem Token</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many wrong PINs in a row.
Remove and insert the token again</source>
        <translation>Zu viele falsche PINs in Folge.
Token abziehen und wieder einstecken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PIN must be changed before use
Change it on the FIDO2 page first</source>
        <translation>PIN muss vor der Nutzung geändert werden
Ändern Sie sie zuerst auf der FIDO2-Seite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The token refused: its minimum PIN length
can only be raised</source>
        <translation>Der Token hat abgelehnt: seine minimale PIN-Länge
kann nur erhöht werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The token asks for a FIDO2 PIN
Set a PIN first</source>
        <translation>Der Token verlangt eine FIDO2-PIN
Setzen Sie zuerst eine PIN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The token did not change the setting</source>
        <translation>Der Token hat die Einstellung nicht geändert</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PIN is short
FIDO2 PIN has at least 4 characters</source>
        <translation>PIN ist zu kurz
Die FIDO2-PIN hat mindestens 4 Zeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN is long
FIDO2 PIN has to be at most 63 bytes</source>
        <translation>PIN ist zu lang
Die FIDO2-PIN darf höchstens 63 Byte lang sein</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Minimum PIN length set to %1
The PIN must be changed before use</source>
        <translation>Minimale PIN-Länge auf %1 gesetzt
Die PIN muss vor der Nutzung geändert werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum PIN length set to %1</source>
        <translation>Minimale PIN-Länge auf %1 gesetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PIN change forced
The token asks for a new PIN before its next use</source>
        <translation>PIN-Änderung erzwungen
Der Token verlangt vor der nächsten Nutzung eine neue PIN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Always require PIN is on</source>
        <translation>PIN immer verlangen: an</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Always require PIN is off</source>
        <translation>PIN immer verlangen: aus</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Raise the minimum PIN length to %1?</source>
        <translation>Minimale PIN-Länge auf %1 erhöhen?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The token never lowers it again. If the current PIN is shorter than %n characters, it must be changed before use.</source>
        <translation>
            <numerusform>Der Token senkt sie nie wieder. Ist die aktuelle PIN kürzer als %n Zeichen, muss sie vor der Nutzung geändert werden.</numerusform>
            <numerusform>Der Token senkt sie nie wieder. Ist die aktuelle PIN kürzer als %n Zeichen, muss sie vor der Nutzung geändert werden.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raise</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force a PIN change?</source>
        <translation>PIN-Änderung erzwingen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The holder of the token will see &quot;PIN must be changed before use&quot; and must set a new PIN before the token signs in anywhere again.</source>
        <translation>Der Inhaber des Tokens sieht „PIN muss vor der Nutzung geändert werden“ und muss eine neue PIN setzen, bevor der Token sich wieder irgendwo anmeldet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force change</source>
        <translation>Erzwingen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop always requiring the PIN?</source>
        <translation>PIN nicht mehr immer verlangen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sites decide again whether a sign-in needs the PIN.</source>
        <translation>Websites entscheiden wieder selbst, ob eine Anmeldung die PIN erfordert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Always require the PIN?</source>
        <translation>PIN immer verlangen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every sign-in will need the FIDO2 PIN. Some older services that do not ask for a PIN stop working with it.</source>
        <translation>Jede Anmeldung erfordert dann die FIDO2-PIN. Manche ältere Dienste, die nicht nach einer PIN fragen, funktionieren damit nicht mehr.</translation>
    </message>
</context>
<context>
    <name>Fido2SettingsForm.ui</name>
    <message>
        <location filename="../qml/Fido2SettingsForm.ui.qml" line="+48"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Home/FIDO2/Settings</source>
        <translation>Start/FIDO2/Einstellungen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Minimum PIN length</source>
        <translation>Minimale PIN-Länge</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can only be raised. A shorter current PIN must then be changed before use.</source>
        <translation>Nur erhöhbar. Eine kürzere aktuelle PIN muss dann vor der Nutzung geändert werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New minimum PIN length</source>
        <translation>Neue minimale PIN-Länge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From %1 to %2 characters</source>
        <translation>Von %1 bis %2 Zeichen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Raise</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Raise the minimum PIN length</source>
        <translation>Minimale PIN-Länge erhöhen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>PIN change</source>
        <translation>PIN-Änderung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>For a key handed out with a temporary PIN: its holder sets a new one first.</source>
        <translation>Für einen Schlüssel mit vorläufiger PIN: sein Inhaber setzt zuerst eine neue.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Force PIN change</source>
        <translation>PIN-Änderung erzwingen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Force a PIN change</source>
        <translation>PIN-Änderung erzwingen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Always require PIN</source>
        <translation>PIN immer verlangen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>On: every sign-in needs the PIN; some older services stop working.</source>
        <translation>An: jede Anmeldung erfordert die PIN; manche ältere Dienste funktionieren nicht mehr.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Turn on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 always require PIN</source>
        <translation>%1: PIN immer verlangen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+3"/>
        <source>FIDO2 PIN</source>
        <translation>FIDO2-PIN</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>4 to 63 characters</source>
        <translation>4 bis 63 Zeichen</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Make the change</source>
        <translation>Änderung vornehmen</translation>
    </message>
</context>
<context>
    <name>Health</name>
    <message>
        <location filename="../health/KeyHealth.cpp" line="+49"/>
        <source>No FIDO2 PIN is set</source>
        <translation>Keine FIDO2-PIN gesetzt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (%1 key)</source>
        <translation> (Schlüssel: %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (%1 key, %2)</source>
        <translation> (Schlüssel: %1, %2)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>PIV PIN blocked: unblock it with the PUK</source>
        <translation>PIV-PIN gesperrt: mit der PUK entsperren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only 1 PIV PIN try left</source>
        <translation>Nur noch 1 PIV-PIN-Versuch</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Only %n PIV PIN tries left</source>
        <translation>
            <numerusform>Nur noch %n PIV-PIN-Versuch</numerusform>
            <numerusform>Nur noch %n PIV-PIN-Versuche</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The PIV management key is still the factory default</source>
        <translation>Der PIV-Verwaltungsschlüssel ist noch der Werksstandard</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 certificate %2, kept to decrypt older messages</source>
        <translation>Zertifikat für %1 %2, aufbewahrt zum Entschlüsseln älterer Nachrichten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 certificate %2</source>
        <translation>Zertifikat für %1 %2</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>%1 certificate has no matching private key</source>
        <translation>Zertifikat für %1 hat keinen passenden privaten Schlüssel</translation>
    </message>
</context>
<context>
    <name>HomeForm.ui</name>
    <message>
        <location filename="../qml/HomeForm.ui.qml" line="+17"/>
        <source>Insert your Ombrel FIDO2 Token</source>
        <translation>Stecken Sie Ihren Ombrel FIDO2-Token ein</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Why is my key not found?</source>
        <translation>Schlüssel nicht gefunden?</translation>
    </message>
</context>
<context>
    <name>KeyHealthForm.ui</name>
    <message>
        <location filename="../qml/KeyHealthForm.ui.qml" line="+35"/>
        <source>Key Health</source>
        <translation>Schlüsselzustand</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Home/Key Health</source>
        <translation>Start/Schlüsselzustand</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Nothing needs attention</source>
        <translation>Alles in Ordnung</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Fix it</source>
        <translation>Beheben</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Check again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
</context>
<context>
    <name>LastTryConfirm</name>
    <message>
        <location filename="../qml/LastTryConfirm.qml" line="+39"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
</context>
<context>
    <name>LastTryTexts</name>
    <message>
        <location filename="../qml/LastTryTexts.js" line="+7"/>
        <source>Last PIN try
A wrong current PIN now blocks the PIN.
The PUK is blocked as well: nothing can unblock the PIN then</source>
        <translation>Letzter PIN-Versuch
Eine falsche aktuelle PIN sperrt jetzt die PIN.
Die PUK ist ebenfalls gesperrt: dann kann nichts mehr die PIN entsperren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last PIN try
A wrong current PIN now blocks the PIN.
Only the PUK can unblock it then</source>
        <translation>Letzter PIN-Versuch
Eine falsche aktuelle PIN sperrt jetzt die PIN.
Dann kann nur noch die PUK sie entsperren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last PUK try
A wrong PUK now blocks the PUK for good.
A blocked PIN can then no longer be unblocked</source>
        <translation>Letzter PUK-Versuch
Eine falsche PUK sperrt jetzt die PUK endgültig.
Eine gesperrte PIN lässt sich dann nicht mehr entsperren</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <location filename="../qml/MessagePopup.qml" line="+49"/>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OmbrelKey</name>
    <message>
        <location filename="../cli/CertificateCommands.cpp" line="+62"/>
        <source>management key</source>
        <translation>Verwaltungsschlüssel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the management key must be 48 hexadecimal digits; nothing was sent</source>
        <translation>der Verwaltungsschlüssel muss aus 48 Hexadezimalziffern bestehen; es wurde nichts gesendet</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>wrong management key; %1</source>
        <translation>falscher Verwaltungsschlüssel; %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the key refused the change; %1</source>
        <translation>der Sicherheitsschlüssel hat die Änderung abgelehnt; %1</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>%1 is a folder; name a file to write</source>
        <translation>%1 ist ein Ordner; geben Sie eine Datei zum Schreiben an</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot write %1: %2 is a symbolic link of another user in a folder everyone may write to; it is not followed</source>
        <translation>%1 kann nicht geschrieben werden: %2 ist eine symbolische Verknüpfung eines anderen Benutzers in einem Ordner, in den alle schreiben dürfen; ihr wird nicht gefolgt</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+11"/>
        <location line="+59"/>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Replace %1?</source>
        <translation>%1 ersetzen?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>replacing the existing file %1</source>
        <translation>das Ersetzen der vorhandenen Datei %1</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>slot %1 holds an object that cannot be read as a certificate; nothing was written</source>
        <translation>Slot %1 enthält ein Objekt, das sich nicht als Zertifikat lesen lässt; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>slot %1 holds no certificate; nothing was written</source>
        <translation>Slot %1 enthält kein Zertifikat; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+59"/>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>unknown slot &apos;%1&apos;: use 9a, 9c, 9d, 9e or 82 to 95</source>
        <translation>unbekannter Slot „%1“: verwenden Sie 9a, 9c, 9d, 9e oder 82 bis 95</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Certificate of slot %1 written to %2.</source>
        <translation>Zertifikat aus Slot %1 in %2 geschrieben.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot read %1: no such file</source>
        <translation>%1 kann nicht gelesen werden: Datei nicht vorhanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 holds no PEM certificate; nothing was sent</source>
        <translation>%1 enthält kein PEM-Zertifikat; es wurde nichts gesendet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the certificate in %1 is too large for a slot (%2 bytes, at most %3); nothing was sent</source>
        <translation>das Zertifikat in %1 ist zu groß für einen Slot (%2 Byte, höchstens %3); es wurde nichts gesendet</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Slot %1 holds a certificate%2. Replace it?</source>
        <translation>Slot %1 enthält ein Zertifikat%2. Ersetzen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>replacing the certificate in slot %1</source>
        <translation>das Ersetzen des Zertifikats in Slot %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the slot was not changed</source>
        <translation>der Slot wurde nicht geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificate%1 imported into slot %2.</source>
        <translation>Zertifikat%1 in Slot %2 importiert.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Slot %1 holds no certificate: nothing to delete.</source>
        <translation>Slot %1 enthält kein Zertifikat: nichts zu löschen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete the certificate in slot %1%2?</source>
        <translation>Das Zertifikat in Slot %1%2 löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>deleting the certificate in slot %1</source>
        <translation>das Löschen des Zertifikats in Slot %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>nothing was deleted</source>
        <translation>es wurde nichts gelöscht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificate in slot %1 deleted.</source>
        <translation>Zertifikat in Slot %1 gelöscht.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Slot %1 holds a certificate%2. Replace it and its key with new ones?</source>
        <translation>Slot %1 enthält ein Zertifikat%2. Zertifikat und Schlüssel durch neue ersetzen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>replacing the certificate and key in slot %1</source>
        <translation>das Ersetzen von Zertifikat und Schlüssel in Slot %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Generating an RSA-2048 key pair for slot %1 and writing it to the key</source>
        <translation>Ein RSA-2048-Schlüsselpaar für Slot %1 wird erzeugt und auf den Sicherheitsschlüssel geschrieben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no temporary file for the new certificate: %1</source>
        <translation>keine temporäre Datei für das neue Zertifikat: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../cli/CredentialCommands.cpp" line="+175"/>
        <location filename="../cli/KeyCommands.cpp" line="+102"/>
        <source>wrong management key; nothing was changed</source>
        <translation>falscher Verwaltungsschlüssel; es wurde nichts geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the slot may be incomplete: look at it with piv info</source>
        <translation>der Slot ist womöglich unvollständig: prüfen Sie ihn mit piv info</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New key pair and self-signed certificate in slot %1%2.</source>
        <translation>Neues Schlüsselpaar und selbstsigniertes Zertifikat in Slot %1%2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../cli/KeyCommands.cpp" line="+7"/>
        <source>, expires %1</source>
        <translation>, läuft ab am %1</translation>
    </message>
    <message>
        <location filename="../cli/CheckCommands.cpp" line="+48"/>
        <source>several keys are connected: name this key&apos;s FIDO2 device with --device</source>
        <translation>mehrere Schlüssel sind angeschlossen: nennen Sie das FIDO2-Gerät dieses Schlüssels mit --device</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>ombrel-key piv change-pin (the right PIN restores the tries)</source>
        <translation>ombrel-key piv change-pin (die richtige PIN stellt die Versuche wieder her)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ombrel-key piv generate %1, or piv import %1 FILE</source>
        <translation>ombrel-key piv generate %1 oder piv import %1 FILE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ombrel-key piv generate %1 (a new key with its certificate), or piv delete %1</source>
        <translation>ombrel-key piv generate %1 (ein neuer Schlüssel mit Zertifikat) oder piv delete %1</translation>
    </message>
    <message>
        <location line="+70"/>
        <location filename="../cli/ReadCommands.cpp" line="+130"/>
        <location line="+69"/>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>checked (%1)</source>
        <translation>geprüft (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not checked (%1)</source>
        <translation>nicht geprüft (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing needs attention.</source>
        <translation>Alles in Ordnung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>    fix: %1</source>
        <translation>    Abhilfe: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="+38"/>
        <source>the keys connected: serial number and reader</source>
        <translation>die angeschlossenen Schlüssel: Seriennummer und Lesegerät</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>serial number, version, model, which applications answer</source>
        <translation>Seriennummer, Version, Modell, welche Anwendungen antworten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN tries left, the certificate of each slot (subject, expiry)</source>
        <translation>verbleibende PIN-Versuche, das Zertifikat jedes Slots (Inhaber, Ablauf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change the PIV PIN (6 to 8 digits)</source>
        <translation>die PIV-PIN ändern (6 bis 8 Ziffern)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change the PUK (6 to 8 digits)</source>
        <translation>die PUK ändern (6 bis 8 Ziffern)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unblock the PIV PIN with the PUK and set a new PIN</source>
        <translation>die PIV-PIN mit der PUK entsperren und eine neue PIN setzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change the management key (48 hex digits); --generate: a random one</source>
        <translation>den Verwaltungsschlüssel ändern (48 Hex-Ziffern); --generate: einen zufälligen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write the slot&apos;s certificate to a PEM file</source>
        <translation>das Zertifikat des Slots in eine PEM-Datei schreiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write the certificate of a PEM file into the slot</source>
        <translation>das Zertifikat einer PEM-Datei in den Slot schreiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>delete the slot&apos;s certificate</source>
        <translation>das Zertifikat des Slots löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>new key pair made on the key, and a self-signed certificate, in the slot</source>
        <translation>neues Schlüsselpaar, auf dem Schlüssel erzeugt, mit selbstsigniertem Zertifikat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write a certificate request (PEM) signed by the slot&apos;s key</source>
        <translation>eine mit dem Schlüssel des Slots signierte Zertifikatsanforderung (PEM) schreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the slot&apos;s public key as an OpenSSH line</source>
        <translation>der öffentliche Schlüssel des Slots als OpenSSH-Zeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write a new OATH-OTP secret (32 to 64 hex digits)</source>
        <translation>ein neues OATH-OTP-Geheimnis schreiben (32 bis 64 Hex-Ziffern)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>whether a FIDO2 PIN is set, PIN tries left</source>
        <translation>ob eine FIDO2-PIN gesetzt ist, verbleibende PIN-Versuche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>set the first FIDO2 PIN (4 to 63 characters)</source>
        <translation>die erste FIDO2-PIN setzen (4 bis 63 Zeichen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change the FIDO2 PIN</source>
        <translation>die FIDO2-PIN ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reset the FIDO2 authenticator to its factory state</source>
        <translation>den FIDO2-Authentifikator auf den Werkszustand zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the passkeys on the key (needs the FIDO2 PIN)</source>
        <translation>die Passkeys auf dem Schlüssel (erfordert die FIDO2-PIN)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>delete one passkey (its id as listed)</source>
        <translation>einen Passkey löschen (seine ID wie aufgelistet)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the FIDO2 settings: minimum PIN length, PIN change required, always require PIN</source>
        <translation>die FIDO2-Einstellungen: minimale PIN-Länge, PIN-Änderung erforderlich, PIN immer verlangen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>raise the minimum FIDO2 PIN length (up to 63; never lowered)</source>
        <translation>die minimale FIDO2-PIN-Länge erhöhen (bis 63; wird nie gesenkt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>make the holder set a new FIDO2 PIN before the key is used</source>
        <translation>den Inhaber vor der nächsten Nutzung eine neue FIDO2-PIN setzen lassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>always require the FIDO2 PIN (some older services stop working)</source>
        <translation>immer die FIDO2-PIN verlangen (manche ältere Dienste gehen dann nicht mehr)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>why no key is found (service, readers, FIDO2 device), a fix for each</source>
        <translation>warum kein Schlüssel gefunden wird (Dienst, Lesegeräte, FIDO2-Gerät), mit Abhilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>what needs attention on the key; uses no PIN try, asks for no secret</source>
        <translation>was am Schlüssel zu beachten ist; ohne PIN-Versuch, ohne Geheimnis</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Machine-readable output (read commands).</source>
        <translation>Maschinenlesbare Ausgabe (lesende Befehle).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The key with this serial number, when several are connected.</source>
        <translation>Der Schlüssel mit dieser Seriennummer, wenn mehrere angeschlossen sind.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The FIDO2 device at this path, when several keys are connected.</source>
        <translation>Das FIDO2-Gerät unter diesem Pfad, wenn mehrere Schlüssel angeschlossen sind.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read secrets from standard input, one a line, in the order they are asked.</source>
        <translation>Geheimnisse zeilenweise von der Standardeingabe lesen, in der Reihenfolge der Abfrage.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go ahead without asking (replace, delete, reset).</source>
        <translation>Ohne Rückfrage fortfahren (ersetzen, löschen, zurücksetzen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>piv change-management-key: make a random key, print it once, then set it.</source>
        <translation>piv change-management-key: einen zufälligen Schlüssel erzeugen, einmal ausgeben, dann setzen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>piv generate: rsa2048 (the default), p256 or p384.</source>
        <translation>piv generate: rsa2048 (Standard), p256 oder p384.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>piv generate: make an RSA-2048 key on this computer and import it, for keys that cannot make keys.</source>
        <translation>piv generate: RSA-2048-Schlüssel auf diesem Computer erzeugen und importieren, für Schlüssel ohne eigene Erzeugung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>piv request: &quot;CN=name,O=organisation,OU=unit,C=country,E=e-mail&quot; (CN required).</source>
        <translation>piv request: &quot;CN=Name,O=Organisation,OU=Einheit,C=Land,E=E-Mail&quot; (CN erforderlich).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>piv request: alternative names, &quot;email:ADDRESS,dns:NAME,...&quot;.</source>
        <translation>piv request: alternative Namen, &quot;email:ADDRESS,dns:NAME,...&quot;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ombrel-key: %1 (see ombrel-key --help)
</source>
        <translation>ombrel-key: %1 (siehe ombrel-key --help)
</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Usage: ombrel-key [OPTIONS] COMMAND [ARGUMENTS]</source>
        <translation>Aufruf: ombrel-key [OPTIONEN] BEFEHL [ARGUMENTE]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Looks after Ombrel FIDO2 keys from the command line, with the same code as the
Ombrel Key Manager window.</source>
        <translation>Verwaltet Ombrel FIDO2-Schlüssel über die Befehlszeile, mit demselben Code wie
das Fenster des Ombrel Key Manager.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SLOT is 9a (PIV Authentication), 9c (Digital Signature), 9d (Key Management),
9e (Card Authentication), or 82 to 95 (Retired Key Management 1 to 20).</source>
        <translation>SLOT ist 9a (PIV-Authentifizierung), 9c (Digitale Signatur), 9d (Schlüsselverwaltung),
9e (Kartenauthentifizierung) oder 82 bis 95 (Ausgemusterte Schlüsselverwaltung 1 bis 20).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>piv generate makes the key pair on the key itself, where its private key never
leaves; with --on-computer it makes an RSA-2048 pair on this computer and
imports the private key into the slot.</source>
        <translation>piv generate erzeugt das Schlüsselpaar auf dem Schlüssel selbst, den sein
privater Schlüssel nie verlässt; mit --on-computer entsteht ein RSA-2048-Paar
auf diesem Computer, dessen privater Schlüssel dann in den Slot kommt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Secrets (PIN, PUK, management key, OTP secret) are never taken from the command
line or the environment. On a terminal they are asked for without echo, a new
value twice; otherwise give --stdin and pass them on standard input, one a line,
in the order the command asks for them (e.g. the current PIN, then the new one).
Replacing or deleting a certificate, deleting a passkey and resetting FIDO2 ask
for confirmation on a terminal and need --force otherwise. piv generate asks for
the management key, then the PIN; piv request for the PIN (slot 9e needs none).</source>
        <translation>Geheimnisse (PIN, PUK, Verwaltungsschlüssel, OTP-Geheimnis) werden nie aus der
Befehlszeile oder der Umgebung übernommen. Am Terminal werden sie ohne Anzeige
abgefragt, ein neuer Wert zweimal; andernfalls geben Sie --stdin an und reichen
sie über die Standardeingabe ein, eines pro Zeile, in der Reihenfolge, in der
der Befehl sie abfragt (z. B. die aktuelle PIN, dann die neue).
Das Ersetzen oder Löschen eines Zertifikats, das Löschen eines Passkeys und das
Zurücksetzen von FIDO2 erfordern am Terminal eine Bestätigung, sonst --force.
piv generate fragt nach dem Verwaltungsschlüssel, dann nach der PIN;
piv request nach der PIN (Slot 9e braucht keine).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Names that come from outside (passkeys&apos; sites and users, certificate names,
reader and program names) are printed with each control character written as
\xHH, e.g. \x1B; --json writes them as JSON escapes.</source>
        <translation>Namen, die von außen kommen (Websites und Benutzer von Passkeys, Namen aus
Zertifikaten, Namen von Lesegeräten und Programmen), werden mit jedem
Steuerzeichen als \xHH ausgegeben, z. B. \x1B; --json schreibt sie als
JSON-Escapesequenzen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit status:</source>
        <translation>Exit-Status:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>refused by the key (wrong PIN, PUK or management key), cancelled, or the
output could not be written (&quot;write error&quot; on standard error)</source>
        <translation>vom Schlüssel abgelehnt (falsche PIN, PUK oder falscher
Verwaltungsschlüssel), abgebrochen, oder die Ausgabe konnte nicht
geschrieben werden (&quot;Schreibfehler&quot; auf der Standardfehlerausgabe)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>bad command line or bad input (nothing was sent to the key)</source>
        <translation>fehlerhafte Befehlszeile oder Eingabe (nichts an den Schlüssel gesendet)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no key, or several keys and none chosen with --serial / --device</source>
        <translation>kein Schlüssel, oder mehrere und keiner mit --serial / --device gewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the smart-card service or the key&apos;s device could not be reached</source>
        <translation>der Smartcard-Dienst oder das Gerät des Schlüssels war nicht erreichbar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>doctor exits 0 whenever it could look, whatever it found (a stopped service is
one of its findings, not a failure); health exits 0 once the key was checked,
whether or not anything needs attention. Read their findings, or the kind
fields of --json, to tell what holds.</source>
        <translation>doctor endet mit 0, sobald es nachsehen konnte, gleich was es fand (ein
gestoppter Dienst ist einer seiner Befunde, kein Fehler); health endet mit 0,
sobald der Schlüssel geprüft wurde, ob etwas zu beachten ist oder nicht. Lesen
Sie ihre Befunde oder die kind-Felder von --json, um zu erfahren, was zutrifft.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+2"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>&apos;%1&apos; needs a command</source>
        <translation>„%1“ braucht einen Befehl</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 needs %2</source>
        <translation>%1 erwartet %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 takes %2</source>
        <translation>%1 erwartet %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no arguments</source>
        <translation>keine Argumente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>only %1</source>
        <translation>nur %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 does not take --%2</source>
        <translation>%1 akzeptiert --%2 nicht</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--serial needs a serial number</source>
        <translation>--serial braucht eine Seriennummer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--device needs a device path</source>
        <translation>--device braucht einen Gerätepfad</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ombrel-key: %1
</source>
        <translation>ombrel-key: %1
</translation>
    </message>
    <message>
        <location filename="../cli/Context.cpp" line="+9"/>
        <source>1 try left</source>
        <translation>noch 1 Versuch</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n tries left</source>
        <translation>
            <numerusform>noch %n Versuch</numerusform>
            <numerusform>noch %n Versuche</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../cli/KeyCommands.cpp" line="-20"/>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <location filename="../cli/CredentialCommands.cpp" line="-142"/>
        <source>the %1 must be 1 to 8 digits; nothing was sent</source>
        <translation>%1 muss aus 1 bis 8 Ziffern bestehen; es wurde nichts gesendet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the %1 must be 6 to 8 digits; nothing was sent</source>
        <translation>%1 muss aus 6 bis 8 Ziffern bestehen; es wurde nichts gesendet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the %1 must be 48 hexadecimal digits; nothing was sent</source>
        <translation>%1 muss aus 48 Hexadezimalziffern bestehen; es wurde nichts gesendet</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>wrong %1; it is now blocked</source>
        <translation>%1 falsch; jetzt gesperrt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong %1; %2</source>
        <translation>%1 falsch; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the %1 is blocked</source>
        <translation>%1 ist gesperrt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the key refused the new value; nothing was changed</source>
        <translation>der Sicherheitsschlüssel hat den neuen Wert abgelehnt; es wurde nichts geändert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the key did not carry out the change</source>
        <translation>der Sicherheitsschlüssel hat die Änderung nicht ausgeführt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>current PIV PIN</source>
        <translation>Aktuelle PIV-PIN</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+31"/>
        <source>new PIV PIN</source>
        <translation>Neue PIV-PIN</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>the PIV PIN is blocked; unblock it with piv unblock-pin</source>
        <translation>die PIV-PIN ist gesperrt; entsperren Sie sie mit piv unblock-pin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong PIV PIN; it is now blocked: unblock it with piv unblock-pin</source>
        <translation>falsche PIV-PIN; sie ist jetzt gesperrt: entsperren Sie sie mit piv unblock-pin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIV PIN changed.</source>
        <translation>PIV-PIN geändert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>current PUK</source>
        <translation>Aktuelle PUK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>new PUK</source>
        <translation>Neue PUK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PUK changed.</source>
        <translation>PUK geändert.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the PUK is blocked: the PIV PIN can no longer be unblocked</source>
        <translation>die PUK ist gesperrt: die PIV-PIN lässt sich nicht mehr entsperren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PIV PIN unblocked and set.</source>
        <translation>PIV-PIN entsperrt und gesetzt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>current management key</source>
        <translation>Aktueller Verwaltungsschlüssel</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>new management key</source>
        <translation>Neuer Verwaltungsschlüssel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the system&apos;s random source failed; nothing was sent</source>
        <translation>die Zufallsquelle des Systems hat versagt; es wurde nichts gesendet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning: the new management key is shown only this once. Keep it safe: without it no certificate on this key can be changed.
</source>
        <translation>Warnung: Der neue Verwaltungsschlüssel wird nur dieses eine Mal angezeigt. Bewahren Sie ihn sicher auf: Ohne ihn lässt sich kein Zertifikat auf diesem Schlüssel ändern.
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the management key was not changed</source>
        <translation>der Verwaltungsschlüssel wurde nicht geändert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1; keep the key printed: the card may have taken it</source>
        <translation>%1; bewahren Sie den ausgegebenen Schlüssel auf: die Karte hat ihn womöglich übernommen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1; the key printed was not set</source>
        <translation>%1; der ausgegebene Schlüssel wurde nicht gesetzt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>wrong management key; nothing was changed; the key printed was not set</source>
        <translation>falscher Verwaltungsschlüssel; es wurde nichts geändert; der ausgegebene Schlüssel wurde nicht gesetzt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the management key could not be changed; the key printed was not set</source>
        <translation>der Verwaltungsschlüssel konnte nicht geändert werden; der ausgegebene Schlüssel wurde nicht gesetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the management key could not be changed</source>
        <translation>der Verwaltungsschlüssel konnte nicht geändert werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Management key changed.</source>
        <translation>Verwaltungsschlüssel geändert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OTP secret (hexadecimal)</source>
        <translation>OTP-Geheimnis (hexadezimal)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the OTP secret must be 32 to 64 hexadecimal digits, an even number; nothing was sent</source>
        <translation>das OTP-Geheimnis muss aus 32 bis 64 Hexadezimalziffern bestehen, einer geraden Anzahl; es wurde nichts gesendet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the key&apos;s OTP application refused the secret</source>
        <translation>die OTP-Anwendung des Sicherheitsschlüssels hat das Geheimnis abgelehnt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OTP secret written.</source>
        <translation>OTP-Geheimnis geschrieben.</translation>
    </message>
    <message>
        <location filename="../cli/FidoAccess.cpp" line="+59"/>
        <source>no permission to open the key&apos;s FIDO2 device %1: install the udev rule (see the README)</source>
        <translation>keine Berechtigung, das FIDO2-Gerät %1 des Schlüssels zu öffnen: installieren Sie die udev-Regel (siehe README)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no FIDO2 key found: plug in a key</source>
        <translation>kein FIDO2-Schlüssel gefunden: schließen Sie einen Schlüssel an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no FIDO2 key at %1 (found: %2)</source>
        <translation>kein FIDO2-Schlüssel unter %1 (gefunden: %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 FIDO2 keys are connected (%2): choose one with --device</source>
        <translation>%1 FIDO2-Schlüssel sind angeschlossen (%2): wählen Sie einen mit --device</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the key&apos;s FIDO2 device %1 cannot be opened: %2</source>
        <translation>das FIDO2-Gerät %1 des Schlüssels lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the %1 must be at least 4 characters; nothing was sent</source>
        <translation>%1 muss mindestens 4 Zeichen lang sein; es wurde nichts gesendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the %1 must be at most 63 bytes in UTF-8 (a digit takes 1, an accented letter 2 or more); nothing was sent</source>
        <translation>%1 darf in UTF-8 höchstens 63 Byte lang sein (eine Ziffer braucht 1, ein Buchstabe mit Akzent 2 oder mehr); es wurde nichts gesendet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the %1 is not UTF-8 text (is the terminal set to UTF-8?); nothing was sent</source>
        <translation>%1 ist kein UTF-8-Text (ist das Terminal auf UTF-8 eingestellt?); es wurde nichts gesendet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>wrong FIDO2 PIN; %1</source>
        <translation>falsche FIDO2-PIN; %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong FIDO2 PIN</source>
        <translation>falsche FIDO2-PIN</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the FIDO2 PIN is blocked; only a reset makes the key usable again</source>
        <translation>die FIDO2-PIN ist gesperrt; nur ein Zurücksetzen macht den Schlüssel wieder nutzbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>too many wrong FIDO2 PINs in a row: unplug the key and plug it in again</source>
        <translation>zu viele falsche FIDO2-PINs in Folge: ziehen Sie den Schlüssel ab und stecken Sie ihn wieder ein</translation>
    </message>
    <message>
        <location filename="../cli/FidoCommands.cpp" line="+33"/>
        <source>the key refused the new FIDO2 PIN: it must differ from the current one and have at least %1 characters</source>
        <translation>der Schlüssel hat die neue FIDO2-PIN abgelehnt: sie muss sich von der aktuellen unterscheiden und mindestens %1 Zeichen lang sein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the key refused the new FIDO2 PIN: this key asks for at least %1 characters</source>
        <translation>der Schlüssel hat die neue FIDO2-PIN abgelehnt: dieser Schlüssel verlangt mindestens %1 Zeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the key refused the new FIDO2 PIN (too short or too simple)</source>
        <translation>der Schlüssel hat die neue FIDO2-PIN abgelehnt (zu kurz oder zu einfach)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the FIDO2 PIN was not changed: %1</source>
        <translation>die FIDO2-PIN wurde nicht geändert: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../cli/ReadCommands.cpp" line="+0"/>
        <source>PIN tries left</source>
        <translation>PIN-Versuche übrig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+3"/>
        <location line="+17"/>
        <location line="+2"/>
        <source>new FIDO2 PIN</source>
        <translation>Neue FIDO2-PIN</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>a FIDO2 PIN is already set: change it with fido2 change-pin</source>
        <translation>eine FIDO2-PIN ist bereits gesetzt: ändern Sie sie mit fido2 change-pin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FIDO2 PIN set.</source>
        <translation>FIDO2-PIN gesetzt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+3"/>
        <source>current FIDO2 PIN</source>
        <translation>Aktuelle FIDO2-PIN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no FIDO2 PIN is set yet: set one with fido2 set-pin</source>
        <translation>es ist noch keine FIDO2-PIN gesetzt: setzen Sie eine mit fido2 set-pin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FIDO2 PIN changed.</source>
        <translation>FIDO2-PIN geändert.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the key was plugged in more than 10 seconds ago, and it takes a reset only within 10 seconds of being plugged in: remove it, insert it again and run the reset at once; nothing was sent</source>
        <translation>der Schlüssel wurde vor mehr als 10 Sekunden eingesteckt und lässt sich nur in den ersten 10 Sekunden nach dem Einstecken zurücksetzen: ziehen Sie ihn ab, stecken Sie ihn wieder ein und starten Sie das Zurücksetzen sofort; es wurde nichts gesendet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reset the FIDO2 authenticator? Its PIN and every passkey on it are erased for good.</source>
        <translation>Den FIDO2-Authentifikator zurücksetzen? Seine PIN und alle Passkeys darauf werden endgültig gelöscht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>resetting the FIDO2 authenticator</source>
        <translation>das Zurücksetzen des FIDO2-Authentifikators</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Touch your key</source>
        <translation>Berühren Sie Ihren Schlüssel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cancelled at the key; nothing was reset</source>
        <translation>am Schlüssel abgebrochen; es wurde nichts zurückgesetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the key takes a reset only within 10 seconds of being plugged in: remove it, insert it again and run the reset at once; nothing was reset</source>
        <translation>der Schlüssel lässt sich nur in den ersten 10 Sekunden nach dem Einstecken zurücksetzen: ziehen Sie ihn ab, stecken Sie ihn wieder ein und starten Sie das Zurücksetzen sofort; es wurde nichts zurückgesetzt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no touch within 30 seconds; nothing was reset</source>
        <translation>keine Berührung innerhalb von 30 Sekunden; es wurde nichts zurückgesetzt</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>FIDO2 authenticator reset.</source>
        <translation>FIDO2-Authentifikator zurückgesetzt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the FIDO2 authenticator was not reset: %1</source>
        <translation>der FIDO2-Authentifikator wurde nicht zurückgesetzt: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../cli/FidoConfigCommands.cpp" line="+22"/>
        <source>the key did not describe itself: %1</source>
        <translation>der Schlüssel hat keine Beschreibung geliefert: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>this key cannot list or delete passkeys (no credential management)</source>
        <translation>dieser Schlüssel kann keine Passkeys auflisten oder löschen (keine Anmeldedatenverwaltung)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no FIDO2 PIN is set, so no passkey can be listed: set one with fido2 set-pin</source>
        <translation>es ist keine FIDO2-PIN gesetzt, daher lassen sich keine Passkeys auflisten: setzen Sie eine mit fido2 set-pin</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>No passkeys on this key.</source>
        <translation>Keine Passkeys auf diesem Schlüssel.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>  (protection: %1)</source>
        <translation>  (Schutz: %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Room for %1 more.</source>
        <translation>Platz für %1 weitere.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1&apos; is no credential id: give it in hexadecimal as fido2 passkeys lists it</source>
        <translation>„%1“ ist keine Anmeldedaten-ID: geben Sie sie hexadezimal an, wie fido2 passkeys sie auflistet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no passkey with id %1 on this key; nothing was deleted</source>
        <translation>kein Passkey mit der ID %1 auf diesem Schlüssel; es wurde nichts gelöscht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete the passkey of %1 for %2? It cannot be undone.</source>
        <translation>Den Passkey von %1 für %2 löschen? Dies lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>deleting a passkey</source>
        <translation>das Löschen eines Passkeys</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the passkey was not deleted: %1</source>
        <translation>der Passkey wurde nicht gelöscht: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passkey of %1 for %2 deleted.</source>
        <translation>Passkey von %1 für %2 gelöscht.</translation>
    </message>
    <message>
        <location filename="../cli/FidoConfigCommands.cpp" line="+17"/>
        <source>the FIDO2 PIN must be changed before the key is used: change it with fido2 change-pin; nothing was changed</source>
        <translation>die FIDO2-PIN muss vor der Nutzung des Schlüssels geändert werden: ändern Sie sie mit fido2 change-pin; es wurde nichts geändert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the key asks for a FIDO2 PIN for every change: set one with fido2 set-pin</source>
        <translation>der Schlüssel verlangt für jede Änderung eine FIDO2-PIN: setzen Sie eine mit fido2 set-pin</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+94"/>
        <source>no FIDO2 PIN is set, so none can be changed: set one with fido2 set-pin</source>
        <translation>es ist keine FIDO2-PIN gesetzt, daher lässt sich keine ändern: setzen Sie eine mit fido2 set-pin</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>this key does not offer this setting</source>
        <translation>dieser Schlüssel bietet diese Einstellung nicht an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the setting was not changed: %1</source>
        <translation>die Einstellung wurde nicht geändert: %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Minimum PIN length</source>
        <translation>Minimale PIN-Länge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PIN change required</source>
        <translation>PIN-Änderung erforderlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Always require PIN</source>
        <translation>PIN immer verlangen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Can be changed</source>
        <translation>Änderbar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not reported</source>
        <translation>nicht gemeldet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not supported</source>
        <translation>nicht unterstützt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>nothing (a key older than CTAP 2.1)</source>
        <translation>nichts (ein Schlüssel älter als CTAP 2.1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the minimum PIN length must be a number from 4 to 63, not &apos;%1&apos;</source>
        <translation>die minimale PIN-Länge muss eine Zahl von 4 bis 63 sein, nicht „%1“</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>this key does not let the minimum PIN length be changed</source>
        <translation>dieser Schlüssel erlaubt keine Änderung der minimalen PIN-Länge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the minimum PIN length can only be raised: it is %1 now; nothing was sent</source>
        <translation>die minimale PIN-Länge kann nur erhöht werden: sie beträgt jetzt %1; es wurde nichts gesendet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Minimum PIN length set to %1.</source>
        <translation>Minimale PIN-Länge auf %1 gesetzt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The FIDO2 PIN must now be changed before the key is used (fido2 change-pin).</source>
        <translation>Die FIDO2-PIN muss jetzt vor der Nutzung des Schlüssels geändert werden (fido2 change-pin).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>this key cannot ask for a new PIN</source>
        <translation>dieser Schlüssel kann keine neue PIN verlangen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Force a PIN change? The key then takes nothing with its PIN until its holder has set a new one.</source>
        <translation>PIN-Änderung erzwingen? Der Schlüssel nimmt dann mit seiner PIN nichts mehr an, bis sein Inhaber eine neue gesetzt hat.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>forcing a PIN change</source>
        <translation>das Erzwingen einer PIN-Änderung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The FIDO2 PIN must be changed before the key is used again.</source>
        <translation>Die FIDO2-PIN muss geändert werden, bevor der Schlüssel wieder genutzt wird.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>always-uv takes on or off, not &apos;%1&apos;</source>
        <translation>always-uv erwartet on oder off, nicht „%1“</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>this key cannot be set to always require the PIN</source>
        <translation>dieser Schlüssel lässt sich nicht so einstellen, dass er immer die PIN verlangt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Always require PIN: on. Every sign-in now needs the FIDO2 PIN.</source>
        <translation>PIN immer verlangen: an. Jede Anmeldung erfordert jetzt die FIDO2-PIN.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Always require PIN: off.</source>
        <translation>PIN immer verlangen: aus.</translation>
    </message>
    <message>
        <location filename="../cli/Interaction.cpp" line="+26"/>
        <source>no %1 given</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Repeat %1: </source>
        <translation>%1 wiederholen: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the two entries of the %1 differ; nothing was changed</source>
        <translation>die beiden Eingaben (%1) weichen voneinander ab; es wurde nichts geändert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>standard input ended before the %1</source>
        <translation>die Standardeingabe endete vor der Eingabe (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 is needed and standard input is not a terminal: give --stdin to read it from there</source>
        <translation>%1 wird benötigt, und die Standardeingabe ist kein Terminal: geben Sie --stdin an, um von dort zu lesen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 is too long</source>
        <translation>%1 ist zu lang</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 needs a confirmation: run it on a terminal or give --force</source>
        <translation>%1 erfordert eine Bestätigung: führen Sie den Befehl im Terminal aus oder geben Sie --force an</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cancelled; nothing was changed</source>
        <translation>abgebrochen; es wurde nichts geändert</translation>
    </message>
    <message>
        <location filename="../cli/KeyAccess.cpp" line="+14"/>
        <source>the key stopped answering: %1</source>
        <translation>der Schlüssel antwortet nicht mehr: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the smart-card service (pcscd) is not running; start it, e.g. sudo systemctl start pcscd.socket</source>
        <translation>der Smartcard-Dienst (pcscd) läuft nicht; starten Sie ihn, z. B. mit sudo systemctl start pcscd.socket</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the smart-card service cannot be used: %1</source>
        <translation>der Smartcard-Dienst ist nicht nutzbar: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the smart-card readers cannot be listed: %1</source>
        <translation>die Smartcard-Lesegeräte lassen sich nicht auflisten: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+56"/>
        <location filename="../cli/ReadCommands.cpp" line="-113"/>
        <source>(unreadable)</source>
        <translation>(unlesbar)</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>no key found: plug in a key</source>
        <translation>kein Schlüssel gefunden: schließen Sie einen Schlüssel an</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no key with serial %1 (connected: %2)</source>
        <translation>kein Schlüssel mit der Seriennummer %1 (angeschlossen: %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 keys are connected (%2): choose one with --serial</source>
        <translation>%1 Schlüssel sind angeschlossen (%2): wählen Sie einen mit --serial</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the key&apos;s PIV application did not answer</source>
        <translation>die PIV-Anwendung des Schlüssels hat nicht geantwortet</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>not told by the key (its answer was too short)</source>
        <translation>vom Schlüssel nicht mitgeteilt (seine Antwort war zu kurz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not told by the key (it answered %1)</source>
        <translation>vom Schlüssel nicht mitgeteilt (er antwortete %1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the key in the reader is not the key chosen (serial %1): another key was put in its place; nothing was changed</source>
        <translation>der Schlüssel im Lesegerät ist nicht der gewählte (Seriennummer %1): an seiner Stelle wurde ein anderer Schlüssel eingesteckt; es wurde nichts geändert</translation>
    </message>
    <message>
        <location filename="../cli/KeyCommands.cpp" line="-60"/>
        <source>the PIN is blocked: unblock it with the PUK (piv unblock-pin); nothing was changed</source>
        <translation>die PIN ist gesperrt: entsperren Sie sie mit der PUK (piv unblock-pin); es wurde nichts geändert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong PIN, %1; nothing was changed</source>
        <translation>falsche PIN, %1; es wurde nichts geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong PIN; nothing was changed</source>
        <translation>falsche PIN; es wurde nichts geändert</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This certificate does not belong to the key in slot %1: the key could not be used with it</source>
        <translation>Dieses Zertifikat gehört nicht zum Schlüssel in Slot %1: der Schlüssel wäre damit nicht nutzbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give --force to import it anyway; nothing was sent</source>
        <translation>geben Sie --force an, um es trotzdem zu importieren; es wurde nichts gesendet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--on-computer makes RSA-2048 keys only</source>
        <translation>--on-computer erzeugt nur RSA-2048-Schlüssel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unknown algorithm &apos;%1&apos;: use rsa2048, p256 or p384</source>
        <translation>unbekannter Algorithmus „%1“: verwenden Sie rsa2048, p256 oder p384</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Generating an %1 key pair on the key in slot %2</source>
        <translation>Ein %1-Schlüsselpaar wird auf dem Schlüssel in Slot %2 erzeugt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>slot %1 may now hold a new key that its certificate no longer fits: generate again to mend it</source>
        <translation>Slot %1 enthält nun womöglich einen neuen Schlüssel, zu dem sein Zertifikat nicht mehr passt: erzeugen Sie erneut, um das zu beheben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the new key&apos;s certificate could not be made or written; %1</source>
        <translation>das Zertifikat des neuen Schlüssels konnte nicht erstellt oder geschrieben werden; %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>this key cannot make key pairs itself; nothing was changed. Give --on-computer to make an RSA-2048 key on this computer and import it</source>
        <translation>dieser Schlüssel kann selbst keine Schlüsselpaare erzeugen; es wurde nichts geändert. Geben Sie --on-computer an, um einen RSA-2048-Schlüssel auf diesem Computer zu erzeugen und zu importieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+53"/>
        <source>the PIN has at most 8 characters; nothing was sent</source>
        <translation>die PIN hat höchstens 8 Zeichen; es wurde nichts gesendet</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>the key refused the generation; nothing was changed</source>
        <translation>der Schlüssel hat das Erzeugen abgelehnt; es wurde nichts geändert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New %1 key pair made on the key, and a self-signed certificate, in slot %2%3.</source>
        <translation>Neues %1-Schlüsselpaar auf dem Schlüssel erzeugt, mit selbstsigniertem Zertifikat, in Slot %2%3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>piv request needs --subject &quot;CN=name,...&quot;</source>
        <translation>piv request erwartet --subject &quot;CN=Name,...&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--subject: %1</source>
        <translation>--subject: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--san: %1</source>
        <translation>--san: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Nothing was sent.</source>
        <translation>%1 Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Signing the request with the key in slot %1</source>
        <translation>Die Anforderung wird mit dem Schlüssel in Slot %1 signiert</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+31"/>
        <source>slot %1 holds no certificate to take its public key from: Generate a key first</source>
        <translation>Slot %1 enthält kein Zertifikat, dem sein öffentlicher Schlüssel entnommen werden kann: Erzeugen Sie zuerst einen Schlüssel</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+34"/>
        <source>the certificate in slot %1 holds a key other than RSA 2048, ECC P-256 or ECC P-384</source>
        <translation>das Zertifikat in Slot %1 enthält einen anderen Schlüssel als RSA 2048, ECC P-256 oder ECC P-384</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>the key in slot %1 does not belong to the slot&apos;s certificate; no request was written</source>
        <translation>der Schlüssel in Slot %1 gehört nicht zum Zertifikat des Slots; es wurde keine Anforderung geschrieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the key would not sign with slot %1; no request was written</source>
        <translation>der Schlüssel hat mit Slot %1 nicht signiert; es wurde keine Anforderung geschrieben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Certificate request for the key in slot %1 written to %2.</source>
        <translation>Zertifikatsanforderung für den Schlüssel in Slot %1 in %2 geschrieben.</translation>
    </message>
    <message>
        <location filename="../piv/PivSlots.h" line="+67"/>
        <source>PIV Authentication</source>
        <translation>PIV-Authentifizierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Authentication</source>
        <translation>Authentifizierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Digital Signature</source>
        <translation>Digitale Signatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Key Management</source>
        <translation>Schlüsselverwaltung</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Card Authentication</source>
        <translation>Kartenauthentifizierung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Retired Key Management 1</source>
        <translation>Ausgemusterte Schlüsselverwaltung 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 2</source>
        <translation>Ausgemusterte Schlüsselverwaltung 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 3</source>
        <translation>Ausgemusterte Schlüsselverwaltung 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 4</source>
        <translation>Ausgemusterte Schlüsselverwaltung 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 5</source>
        <translation>Ausgemusterte Schlüsselverwaltung 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 6</source>
        <translation>Ausgemusterte Schlüsselverwaltung 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 7</source>
        <translation>Ausgemusterte Schlüsselverwaltung 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 8</source>
        <translation>Ausgemusterte Schlüsselverwaltung 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 9</source>
        <translation>Ausgemusterte Schlüsselverwaltung 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 10</source>
        <translation>Ausgemusterte Schlüsselverwaltung 10</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 11</source>
        <translation>Ausgemusterte Schlüsselverwaltung 11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 12</source>
        <translation>Ausgemusterte Schlüsselverwaltung 12</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 13</source>
        <translation>Ausgemusterte Schlüsselverwaltung 13</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 14</source>
        <translation>Ausgemusterte Schlüsselverwaltung 14</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 15</source>
        <translation>Ausgemusterte Schlüsselverwaltung 15</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 16</source>
        <translation>Ausgemusterte Schlüsselverwaltung 16</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 17</source>
        <translation>Ausgemusterte Schlüsselverwaltung 17</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 18</source>
        <translation>Ausgemusterte Schlüsselverwaltung 18</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 19</source>
        <translation>Ausgemusterte Schlüsselverwaltung 19</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 20</source>
        <translation>Ausgemusterte Schlüsselverwaltung 20</translation>
    </message>
    <message>
        <location filename="../cli/ReadCommands.cpp" line="-35"/>
        <source>not told by the key</source>
        <translation>vom Schlüssel nicht mitgeteilt</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>No key connected.</source>
        <translation>Kein Schlüssel angeschlossen.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reader</source>
        <translation>Lesegerät</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none answers</source>
        <translation>keine antwortet</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Slot %1 (%2)</source>
        <translation>Slot %1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, expires %2</source>
        <translation>%1, läuft ab am %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>certificate present but not readable</source>
        <translation>Zertifikat vorhanden, aber nicht lesbar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>PUK tries left</source>
        <translation>PUK-Versuche übrig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>0, blocked: unblock it with piv unblock-pin</source>
        <translation>0, gesperrt: entsperren Sie die PIN mit piv unblock-pin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0, blocked</source>
        <translation>0, gesperrt</translation>
    </message>
    <message>
        <location filename="../app/PivSlotModel.cpp" line="+27"/>
        <source>%1 (Slot %2)</source>
        <translation>%1 (Slot %2)</translation>
    </message>
</context>
<context>
    <name>OtpForm.ui</name>
    <message>
        <location filename="../qml/OtpForm.ui.qml" line="+34"/>
        <source>OATH-OTP</source>
        <translation>OATH-OTP</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Home/OTP</source>
        <translation>Start/OTP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secret Key (hex)</source>
        <translation>Schlüssel (hex)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OTP secret key</source>
        <translation>OTP-Geheimschlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32 to 64 hexadecimal characters</source>
        <translation>32 bis 64 Hexadezimalzeichen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OTP Secret Key</source>
        <translation>OTP-Geheimschlüssel</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show Secret Key</source>
        <translation>Geheimschlüssel anzeigen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Secret Key input should have even
number of characters</source>
        <translation>Der Geheimschlüssel muss eine gerade
Anzahl von Zeichen haben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Secret Key should be at least 16 bytes
(32 characters)</source>
        <translation>Der Geheimschlüssel muss mindestens 16 Byte
(32 Zeichen) lang sein</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error updating key on token</source>
        <translation>Fehler beim Schreiben des Schlüssels auf den Token</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Key updated on token</source>
        <translation>Schlüssel auf dem Token aktualisiert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Secret Key should be at most 32 bytes
(64 characters)</source>
        <translation>Der Geheimschlüssel darf höchstens 32 Byte
(64 Zeichen) lang sein</translation>
    </message>
</context>
<context>
    <name>PinBlockedNotice</name>
    <message>
        <location filename="../qml/PinBlockedNotice.qml" line="+7"/>
        <source>PIN blocked: unblock it with the PUK</source>
        <translation>PIN gesperrt: mit der PUK entsperren</translation>
    </message>
</context>
<context>
    <name>Piv</name>
    <message numerus="yes">
        <location filename="../qml/Piv.qml" line="+21"/>
        <source>%n certificate(s) loaded</source>
        <translation>
            <numerusform>%n Zertifikat geladen</numerusform>
            <numerusform>%n Zertifikate geladen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PivCertDetailsForm.ui</name>
    <message>
        <location filename="../qml/PivCertDetailsForm.ui.qml" line="+80"/>
        <source>Certificate Details</source>
        <translation>Zertifikatdetails</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Home/PIV/Certificates/Details</source>
        <translation>Start/PIV/Zertifikate/Details</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Subject</source>
        <translation>Inhaber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issuer</source>
        <translation>Aussteller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid from</source>
        <translation>Gültig ab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid to</source>
        <translation>Gültig bis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key usage</source>
        <translation>Schlüsselverwendung</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>made: unknown</source>
        <translation>erzeugt: unbekannt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(not given)</source>
        <translation>(nicht angegeben)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
</context>
<context>
    <name>PivCertQuestion</name>
    <message>
        <location filename="../qml/PivCertQuestion.qml" line="+41"/>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PivCertRequestDialog</name>
    <message>
        <location filename="../qml/PivCertRequestDialog.qml" line="+89"/>
        <source>Common name</source>
        <translation>Name (CN)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>required</source>
        <translation>erforderlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>two letters</source>
        <translation>zwei Buchstaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PIV PIN</source>
        <translation>PIV-PIN</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Other names (optional, separated by commas)</source>
        <translation>Weitere Namen (optional, durch Kommas getrennt)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>E-mail names</source>
        <translation>E-Mail-Namen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS names</source>
        <translation>DNS-Namen</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <source>Make request</source>
        <translation>Anfordern</translation>
    </message>
</context>
<context>
    <name>PivCertSlotForm.ui</name>
    <message>
        <location filename="../qml/PivCertSlotForm.ui.qml" line="+67"/>
        <source>No certificate loaded</source>
        <translation>Kein Zertifikat geladen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <source>Copy SSH key</source>
        <translation>SSH-Schlüssel kopieren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Certificate request…</source>
        <translation>Zertifikat anfordern…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Certificate request</source>
        <translation>Zertifikat anfordern</translation>
    </message>
</context>
<context>
    <name>PivCertSlotPage</name>
    <message>
        <location filename="../qml/PivCertSlotPage.qml" line="+84"/>
        <source>Subject:    %1</source>
        <translation>Inhaber:       %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issuer:       %1</source>
        <translation>Aussteller:   %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expiry:      %1</source>
        <translation>Gültig bis:   %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No certificate loaded</source>
        <translation>Kein Zertifikat geladen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Key and certificate may differ: generate again</source>
        <translation>Schlüssel passt evtl. nicht: neu erzeugen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Certificate present but not readable</source>
        <translation>Zertifikat vorhanden, aber nicht lesbar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Making a new key pair in %1 broke off:
the slot may hold a new key its certificate no longer fits.
Generate again to mend it.</source>
        <translation>Das Erzeugen eines neuen Schlüsselpaars in %1 wurde abgebrochen:
der Slot enthält womöglich einen neuen Schlüssel, zu dem sein Zertifikat nicht passt.
Erzeugen Sie erneut, um das zu beheben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>slot %1 (%2)</source>
        <translation>Slot %1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the certificate &quot;%1&quot;</source>
        <translation>das Zertifikat „%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the certificate present in the slot</source>
        <translation>das im Slot vorhandene Zertifikat</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete the certificate in %1?</source>
        <translation>Das Zertifikat in %1 löschen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generate a new key pair and certificate in %1?</source>
        <translation>Neues Schlüsselpaar und Zertifikat in %1 erzeugen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate a new key pair and certificate in %1?
This replaces %2 and its key.</source>
        <translation>Neues Schlüsselpaar und Zertifikat in %1 erzeugen?
Dies ersetzt %2 und seinen Schlüssel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import the certificate &quot;%1&quot; into %2?</source>
        <translation>Das Zertifikat „%1“ in %2 importieren?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import the certificate &quot;%1&quot; into %2?
This replaces %3.</source>
        <translation>Das Zertifikat „%1“ in %2 importieren?
Dies ersetzt %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This certificate does not belong to the key in slot %1: the key could not be used with it</source>
        <translation>Dieses Zertifikat gehört nicht zum Schlüssel in Slot %1: der Schlüssel wäre damit nicht nutzbar</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error writing certificate request file
%1 is a symbolic link of another user in a folder everyone may write to: it is not followed.</source>
        <translation>Fehler beim Schreiben der Anforderungsdatei
%1 ist eine symbolische Verknüpfung eines anderen Benutzers in einem Ordner, in den alle schreiben dürfen: ihr wird nicht gefolgt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error writing certificate file
%1 is a symbolic link of another user in a folder everyone may write to: it is not followed.</source>
        <translation>Fehler beim Schreiben der Zertifikatsdatei
%1 ist eine symbolische Verknüpfung eines anderen Benutzers in einem Ordner, in den alle schreiben dürfen: ihr wird nicht gefolgt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save the certificate request for the key in %1?
This replaces the file %2.</source>
        <translation>Die Zertifikatsanforderung für den Schlüssel in %1 speichern?
Dies ersetzt die Datei %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export the certificate of %1?
This replaces the file %2.</source>
        <translation>Das Zertifikat aus %1 exportieren?
Dies ersetzt die Datei %2.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Default Key</source>
        <translation>Standardschlüssel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PIV Management Key</source>
        <translation>PIV-Verwaltungsschlüssel</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>PIN blocked: unblock it with the PUK</source>
        <translation>PIN gesperrt: mit der PUK entsperren</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Wrong PIN, %n retries left</source>
        <translation>
            <numerusform>Falsche PIN, noch %n Versuch</numerusform>
            <numerusform>Falsche PIN, noch %n Versuche</numerusform>
        </translation>
    </message>
    <message>
        <location line="+55"/>
        <location line="+63"/>
        <location line="+38"/>
        <location line="+26"/>
        <source>PIV PIN has to be 6 to 8 characters</source>
        <translation>Die PIV-PIN muss 6 bis 8 Zeichen lang sein</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Generating key pair and certificate</source>
        <translation>Schlüsselpaar und Zertifikat werden erzeugt</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No certificate in this slot to take its key from:
Generate a key first</source>
        <translation>In diesem Slot fehlt das Zertifikat mit dem Schlüssel:
Erzeugen Sie zuerst einen Schlüssel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Certificate request for the key in %1</source>
        <translation>Zertifikatsanforderung für den Schlüssel in %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Signing the certificate request on the key</source>
        <translation>Die Zertifikatsanforderung wird auf dem Schlüssel signiert</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <source>Error signing the certificate request on token</source>
        <translation>Fehler beim Signieren der Zertifikatsanforderung auf dem Token</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The key in this slot is of a kind requests are not made for</source>
        <translation>Für die Art des Schlüssels in diesem Slot werden keine Anforderungen erstellt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Certificate request saved</source>
        <translation>Zertifikatsanforderung gespeichert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error writing certificate request file</source>
        <translation>Fehler beim Schreiben der Anforderungsdatei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SSH key copied to the clipboard</source>
        <translation>SSH-Schlüssel in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The key in this slot has no SSH form</source>
        <translation>Der Schlüssel in diesem Slot hat keine SSH-Form</translation>
    </message>
</context>
<context>
    <name>PivCertificatesForm.ui</name>
    <message>
        <location filename="../qml/PivCertificatesForm.ui.qml" line="+34"/>
        <source>Certificates</source>
        <translation>Zertifikate</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Home/PIV/Certificates</source>
        <translation>Start/PIV/Zertifikate</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Retired keys…</source>
        <translation>Ausgemusterte Schlüssel…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Retired keys</source>
        <translation>Ausgemusterte Schlüssel</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
</context>
<context>
    <name>PivConfigurePin</name>
    <message numerus="yes">
        <location filename="../qml/PivConfigurePin.qml" line="+18"/>
        <source>%n retries left</source>
        <translation>
            <numerusform>noch %n Versuch</numerusform>
            <numerusform>noch %n Versuche</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 retries left</source>
        <translation>keine Versuche mehr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retries could not be read</source>
        <translation>Versuche konnten nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>PivConfigurePinForm.ui</name>
    <message>
        <location filename="../qml/PivConfigurePinForm.ui.qml" line="+34"/>
        <source>Configure PINs</source>
        <translation>PINs einrichten</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Home/PIV/Configure PINs</source>
        <translation>Start/PIV/PINs einrichten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Change PIN</source>
        <translation>PIN ändern</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>PUK</source>
        <translation>PUK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>PIN Unlock Key</source>
        <translation>PIN-Entsperrschlüssel</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Change PUK</source>
        <translation>PUK ändern</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Management Key</source>
        <translation>Verwaltungsschlüssel</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Change Management Key</source>
        <translation>Verwaltungsschlüssel ändern</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
</context>
<context>
    <name>PivForm.ui</name>
    <message>
        <location filename="../qml/PivForm.ui.qml" line="+30"/>
        <source>PIV</source>
        <translation>PIV</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Home/PIV</source>
        <translation>Start/PIV</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>PIN Management</source>
        <translation>PIN-Verwaltung</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>PIN, PUK</source>
        <translation>PIN, PUK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Configure PINs</source>
        <translation>PINs einrichten</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Certificates</source>
        <translation>Zertifikate</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No certificates loaded</source>
        <translation>Keine Zertifikate geladen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Configure Certificates</source>
        <translation>Zertifikate einrichten</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
</context>
<context>
    <name>PivManagementKey</name>
    <message>
        <location filename="../qml/PivManagementKey.qml" line="+55"/>
        <source>Default Admin Key</source>
        <translation>Standard-Verwaltungsschlüssel</translation>
    </message>
</context>
<context>
    <name>PivManagementKeyForm.ui</name>
    <message>
        <location filename="../qml/PivManagementKeyForm.ui.qml" line="+41"/>
        <source>Change Management Key</source>
        <translation>Verwaltungsschlüssel ändern</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Home/PIV/Configure PINs/Change Management Key</source>
        <translation>Start/PIV/PINs einrichten/Verwaltungsschlüssel ändern</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Current Key</source>
        <translation>Aktueller Schlüssel</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>New Key (hex)</source>
        <translation>Neuer Schlüssel (hex)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Current management key</source>
        <translation>Aktueller Verwaltungsschlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>48 hexadecimal characters</source>
        <translation>48 Hexadezimalzeichen</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Use the default management key</source>
        <translation>Standard-Verwaltungsschlüssel verwenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>New management key</source>
        <translation>Neuer Verwaltungsschlüssel</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This is now the key&apos;s management key. Copy it and store it in a safe place:
it is needed to change the key&apos;s certificates.</source>
        <translation>Dies ist nun der Verwaltungsschlüssel. Kopieren und sicher aufbewahren:
er wird zum Ändern der Zertifikate benötigt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Change Key</source>
        <translation>Schlüssel ändern</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error Key is short
Management Key has to be at least 48 hex digits</source>
        <translation>Fehler: Schlüssel ist zu kurz
Verwaltungsschlüssel: mindestens 48 Hex-Ziffern</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Management key changed successfully</source>
        <translation>Verwaltungsschlüssel erfolgreich geändert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Management key change failed</source>
        <translation>Ändern des Verwaltungsschlüssels fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Be sure to save generated key before
clicking &quot;Change Key&quot; button</source>
        <translation>Speichern Sie den erzeugten Schlüssel, bevor
Sie auf „Schlüssel ändern“ klicken</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error Key is long
Management Key has to be at most 48 hex digits</source>
        <translation>Fehler: Schlüssel ist zu lang
Verwaltungsschlüssel: höchstens 48 Hex-Ziffern</translation>
    </message>
</context>
<context>
    <name>PivPinChange</name>
    <message>
        <location filename="../qml/PivPinChange.qml" line="+71"/>
        <source>Default PIN</source>
        <translation>Standard-PIN</translation>
    </message>
</context>
<context>
    <name>PivPinChangeForm.ui</name>
    <message>
        <location filename="../qml/PivPinChangeForm.ui.qml" line="+40"/>
        <location line="+112"/>
        <source>Change PIN</source>
        <translation>PIN ändern</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>Home/PIV/Configure PINs/PIN</source>
        <translation>Start/PIV/PINs einrichten/PIN</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+35"/>
        <source>Current PIN</source>
        <translation>Aktuelle PIN</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+46"/>
        <source>New PIN</source>
        <translation>Neue PIN</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+46"/>
        <source>Confirm new PIN</source>
        <translation>Neue PIN bestätigen</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+24"/>
        <source>6 to 8 digits</source>
        <translation>6 bis 8 Ziffern</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Use the default PIN</source>
        <translation>Standard-PIN verwenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error new PIN is short
PIV PIN has to be at least 6 digits</source>
        <translation>Fehler: Neue PIN ist zu kurz
Die PIV-PIN muss mindestens 6 Ziffern haben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New PINs do not match</source>
        <translation>Die neuen PINs stimmen nicht überein</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PIN changed successfully</source>
        <translation>PIN erfolgreich geändert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PIN change failed</source>
        <translation>Ändern der PIN fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Error PIN is long
PIV PIN has to be at most 8 digits</source>
        <translation>Fehler: PIN ist zu lang
Die PIV-PIN darf höchstens 8 Ziffern haben</translation>
    </message>
</context>
<context>
    <name>PivPinUnblock</name>
    <message>
        <location filename="../qml/PivPinUnblock.qml" line="+61"/>
        <source>Wrong PUK
1 PUK try left</source>
        <translation>Falsche PUK
Noch 1 PUK-Versuch</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Wrong PUK
%n PUK tries left</source>
        <translation>
            <numerusform>Falsche PUK
Noch %n PUK-Versuch</numerusform>
            <numerusform>Falsche PUK
Noch %n PUK-Versuche</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Default PUK</source>
        <translation>Standard-PUK</translation>
    </message>
</context>
<context>
    <name>PivPinUnblockForm.ui</name>
    <message>
        <location filename="../qml/PivPinUnblockForm.ui.qml" line="+41"/>
        <location line="+112"/>
        <source>Unblock PIN</source>
        <translation>PIN entsperren</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>Home/PIV/Configure PINs/Unblock PIN</source>
        <translation>Start/PIV/PINs einrichten/PIN entsperren</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+35"/>
        <source>PUK</source>
        <translation>PUK</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+46"/>
        <source>New PIN</source>
        <translation>Neue PIN</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+46"/>
        <source>Confirm new PIN</source>
        <translation>Neue PIN bestätigen</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+24"/>
        <source>6 to 8 digits</source>
        <translation>6 bis 8 Ziffern</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Use the default PUK</source>
        <translation>Standard-PUK verwenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error new PIN is short
PIV PIN has to be at least 6 digits</source>
        <translation>Fehler: Neue PIN ist zu kurz
Die PIV-PIN muss mindestens 6 Ziffern haben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error PIN is long
PIV PIN has to be at most 8 digits</source>
        <translation>Fehler: PIN ist zu lang
Die PIV-PIN darf höchstens 8 Ziffern haben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error PUK is long
PIV PUK has to be at most 8 digits</source>
        <translation>Fehler: PUK ist zu lang
Die PIV-PUK darf höchstens 8 Ziffern haben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New PINs do not match</source>
        <translation>Die neuen PINs stimmen nicht überein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN unblocked successfully</source>
        <translation>PIN erfolgreich entsperrt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PUK blocked
The PIV application can no longer be unlocked with it</source>
        <translation>PUK gesperrt
Die PIV-Anwendung lässt sich damit nicht mehr entsperren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN unblock failed</source>
        <translation>Entsperren der PIN fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>PivPukChange</name>
    <message>
        <location filename="../qml/PivPukChange.qml" line="+61"/>
        <source>Default PUK</source>
        <translation>Standard-PUK</translation>
    </message>
</context>
<context>
    <name>PivPukChangeForm.ui</name>
    <message>
        <location filename="../qml/PivPukChangeForm.ui.qml" line="+37"/>
        <location line="+112"/>
        <source>Change PUK</source>
        <translation>PUK ändern</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>Home/PIV/Configure PINs/PUK</source>
        <translation>Start/PIV/PINs einrichten/PUK</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+35"/>
        <source>Current PUK</source>
        <translation>Aktuelle PUK</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+46"/>
        <source>New PUK</source>
        <translation>Neue PUK</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+46"/>
        <source>Confirm new PUK</source>
        <translation>Neue PUK bestätigen</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+24"/>
        <source>6 to 8 digits</source>
        <translation>6 bis 8 Ziffern</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Use the default PUK</source>
        <translation>Standard-PUK verwenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error new PUK is short
PIV PUK has to be at least 6 digits</source>
        <translation>Fehler: Neue PUK ist zu kurz
Die PIV-PUK muss mindestens 6 Ziffern haben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New PUKs do not match</source>
        <translation>Die neuen PUKs stimmen nicht überein</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PUK changed successfully</source>
        <translation>PUK erfolgreich geändert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PUK change failed</source>
        <translation>Ändern der PUK fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error PUK is long
PIV PUK has to be at most 8 digits</source>
        <translation>Fehler: PUK ist zu lang
Die PIV-PUK darf höchstens 8 Ziffern haben</translation>
    </message>
</context>
<context>
    <name>PivRetiredKeys</name>
    <message>
        <location filename="../qml/PivRetiredKeys.qml" line="+68"/>
        <source>%1, expires %2</source>
        <translation>%1, läuft ab am %2</translation>
    </message>
</context>
<context>
    <name>PivRetiredKeysForm.ui</name>
    <message>
        <location filename="../qml/PivRetiredKeysForm.ui.qml" line="+29"/>
        <source>Retired keys</source>
        <translation>Ausgemusterte Schlüssel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home/PIV/Certificates/Retired keys</source>
        <translation>Start/PIV/Zertifikate/Ausgemusterte Schlüssel</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No retired key on this key holds a certificate.</source>
        <translation>Kein ausgemusterter Schlüssel auf diesem Schlüssel hat ein Zertifikat.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Add a retired key</source>
        <translation>Ausgemusterten Schlüssel hinzufügen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
</context>
<context>
    <name>PivRetiredSlot</name>
    <message>
        <location filename="../qml/PivRetiredSlot.qml" line="+28"/>
        <source>Retired keys</source>
        <translation>Ausgemusterte Schlüssel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Home/PIV/Certificates/Retired keys</source>
        <translation>Start/PIV/Zertifikate/Ausgemusterte Schlüssel</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
</context>
<context>
    <name>PivSlotDialogs</name>
    <message>
        <location filename="../qml/PivSlotDialogs.qml" line="+95"/>
        <source>Please enter the management key</source>
        <translation>Bitte geben Sie den Verwaltungsschlüssel ein</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+19"/>
        <source>Management key</source>
        <translation>Verwaltungsschlüssel</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>48 hexadecimal characters</source>
        <translation>48 Hexadezimalzeichen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PIV Management Key</source>
        <translation>PIV-Verwaltungsschlüssel</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+18"/>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>6 to 8 digits</source>
        <translation>6 bis 8 Ziffern</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PIV PIN</source>
        <translation>PIV-PIN</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Key algorithm</source>
        <translation>Schlüsselalgorithmus</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>made on the key: it never leaves it</source>
        <translation>auf dem Schlüssel erzeugt: er verlässt ihn nie</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use the default management key</source>
        <translation>Standard-Verwaltungsschlüssel verwenden</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Management key is too short</source>
        <translation>Verwaltungsschlüssel ist zu kurz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error reading certificate file</source>
        <translation>Fehler beim Lesen der Zertifikatsdatei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error writing certificate file</source>
        <translation>Fehler beim Schreiben der Zertifikatsdatei</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error importing certificate to token</source>
        <translation>Fehler beim Importieren des Zertifikats auf den Token</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error deleting certificate on token</source>
        <translation>Fehler beim Löschen des Zertifikats auf dem Token</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error generating certificate on token</source>
        <translation>Fehler beim Erzeugen des Zertifikats auf dem Token</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+102"/>
        <source>Generating key pair and certificate</source>
        <translation>Schlüsselpaar und Zertifikat werden erzeugt</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>Error generating certificate on token
The slot&apos;s certificate and key no longer match:
generating again repairs it</source>
        <translation>Fehler beim Erzeugen des Zertifikats auf dem Token
Zertifikat und Schlüssel im Slot passen nicht zusammen:
erneutes Erzeugen behebt das</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This key cannot make keys itself:
make the key on the computer instead?</source>
        <translation>Dieser Schlüssel erzeugt selbst keine Schlüssel:
stattdessen auf dem Computer erzeugen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make it on the computer</source>
        <translation>Auf dem Computer erzeugen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import anyway</source>
        <translation>Trotzdem importieren</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Save the certificate request</source>
        <translation>Zertifikatsanforderung speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate requests (*.csr)</source>
        <translation>Zertifikatsanforderungen (*.csr)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+17"/>
        <location line="+16"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Choose a certificate file</source>
        <translation>Zertifikatsdatei wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <source>x509 certificate files (*.crt)</source>
        <translation>X.509-Zertifikatsdateien (*.crt)</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Select a certificate file</source>
        <translation>Zertifikatsdatei auswählen</translation>
    </message>
</context>
<context>
    <name>QmlCppBridge</name>
    <message>
        <location filename="../app/QmlCppBridge.cpp" line="+389"/>
        <source>%1: %2</source>
        <extracomment>A certificate slot&apos;s name and how soon its certificate ends</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Put the key back and generate again in that slot to mend it.</source>
        <translation>Stecken Sie den Schlüssel wieder ein und erzeugen Sie in diesem Slot erneut, um das zu beheben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate again in that slot to mend it.</source>
        <translation>Erzeugen Sie in diesem Slot erneut, um das zu beheben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Making a new key pair in slot %1 (%2) broke off: that slot may now hold a new key that its certificate no longer fits.
%3</source>
        <translation>Das Erzeugen eines neuen Schlüsselpaars in Slot %1 (%2) wurde abgebrochen: der Slot enthält nun womöglich einen neuen Schlüssel, zu dem sein Zertifikat nicht mehr passt.
%3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Making a new key pair in slot %1 (%2) of the key %3 broke off: that slot may now hold a new key that its certificate no longer fits.
%4</source>
        <translation>Das Erzeugen eines neuen Schlüsselpaars in Slot %1 (%2) des Schlüssels %3 wurde abgebrochen: der Slot enthält nun womöglich einen neuen Schlüssel, zu dem sein Zertifikat nicht mehr passt.
%4</translation>
    </message>
</context>
<context>
    <name>TokenHomeForm.ui</name>
    <message>
        <location filename="../qml/TokenHomeForm.ui.qml" line="+138"/>
        <source>Needs attention: %1</source>
        <translation>Zu beachten: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n things need attention: see Key Health</source>
        <translation>
            <numerusform>%n Punkt zu beachten: siehe Schlüsselzustand</numerusform>
            <numerusform>%n Punkte zu beachten: siehe Schlüsselzustand</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Why is my key not found?</source>
        <translation>Schlüssel nicht gefunden?</translation>
    </message>
</context>
<context>
    <name>UnblockPinButton</name>
    <message>
        <location filename="../qml/UnblockPinButton.qml" line="+9"/>
        <source>Unblock PIN</source>
        <translation>PIN entsperren</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="+16"/>
        <source>Ombrel Key Manager</source>
        <translation>Ombrel Key Manager</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+289"/>
        <source>S/N: %1</source>
        <translation>S/N: %1</translation>
    </message>
    <message>
        <location line="-261"/>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Key Health</source>
        <translation>Schlüsselzustand</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Ombrel Key Manager
Version %1</source>
        <translation>Ombrel Key Manager
Version %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Manager supports only one Ombrel Token at a time
Unplug all tokens and plug one</source>
        <translation>Es wird nur ein Ombrel-Token gleichzeitig unterstützt
Ziehen Sie alle Token ab und stecken Sie einen ein</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This is not the key you chose: nothing was changed</source>
        <translation>Das ist nicht der gewählte Schlüssel: es wurde nichts geändert</translation>
    </message>
    <message>
        <location line="+96"/>
        <location filename="../qml/TokenHomeForm.ui.qml" line="-1"/>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
</context>
</TS>

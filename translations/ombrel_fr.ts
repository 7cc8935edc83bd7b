<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Certificates</name>
    <message>
        <location filename="../certs/CertificateDetails.cpp" line="+72"/>
        <source>%1 %2 bits</source>
        <translation>%1 %2 bits</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Digital Signature</source>
        <translation>Signature numérique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non Repudiation</source>
        <translation>Non-répudiation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key Encipherment</source>
        <translation>Chiffrement de clé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Encipherment</source>
        <translation>Chiffrement de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key Agreement</source>
        <translation>Accord de clé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificate Sign</source>
        <translation>Signature de certificat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRL Sign</source>
        <translation>Signature de CRL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encipher Only</source>
        <translation>Chiffrement seul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decipher Only</source>
        <translation>Déchiffrement seul</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>expired on %1-%2-%3</source>
        <translation>expiré le %2/%1/%3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>expires today</source>
        <translation>expire aujourd’hui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>expires in 1 day</source>
        <translation>expire dans 1 jour</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>expires in %n days</source>
        <translation>
            <numerusform>expire dans %n jour</numerusform>
            <numerusform>expire dans %n jours</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../certs/CertificateRequest.cpp" line="+135"/>
        <source>The common name is required.</source>
        <translation>Le nom commun est obligatoire.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The names may not hold control characters.</source>
        <translation>Les noms ne peuvent pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Names may be at most %1 characters long.</source>
        <translation>Les noms ne peuvent dépasser %1 caractères.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The country is two letters, such as DE or US.</source>
        <translation>Le pays s’écrit en deux lettres, par exemple FR ou BE.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The e-mail address (E) may hold ASCII characters only, no accented letters.</source>
        <translation>L’adresse e-mail (E) ne peut contenir que des caractères ASCII, sans lettres accentuées.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The e-mail address (E) may be at most %1 characters long.</source>
        <translation>L’adresse e-mail (E) ne peut dépasser %1 caractères.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>&apos;%1&apos; is not an e-mail address.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une adresse e-mail.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is not a DNS name.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nom DNS.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the subject ends in a lone backslash</source>
        <translation>le sujet se termine par une barre oblique inverse isolée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; is not FIELD=value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas de la forme CHAMP=valeur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unknown field &apos;%1&apos;: use CN, O, OU, C or E</source>
        <translation>champ inconnu «&#xa0;%1&#xa0;»&#xa0;: utilisez CN, O, OU, C ou E</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is given twice</source>
        <translation>%1 est indiqué deux fois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 has no value</source>
        <translation>%1 n’a pas de valeur</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&apos;%1&apos; is not email:ADDRESS or dns:NAME</source>
        <translation>«&#xa0;%1&#xa0;» n’est ni email:ADRESSE ni dns:NOM</translation>
    </message>
    <message>
        <location filename="../certs/SlotKeyInfo.cpp" line="+113"/>
        <source>made here on the card</source>
        <translation>créée ici sur la carte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>made on the computer</source>
        <translation>créée sur l’ordinateur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
</context>
<context>
    <name>ConnectionDoctor</name>
    <message>
        <location filename="../qml/ConnectionDoctor.qml" line="+35"/>
        <source>Why is my key not found?</source>
        <translation>Clé introuvable&#xa0;: pourquoi&#xa0;?</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Look again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <location filename="../doctor/ConnectionDoctor.cpp" line="+26"/>
        <source>The smart-card service is not installed</source>
        <translation>Le service de cartes à puce n’est pas installé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install it, then plug the key in again:
    sudo apt install pcscd</source>
        <translation>Installez-le, puis rebranchez la clé&#xa0;:
    sudo apt install pcscd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The smart-card service is not running</source>
        <translation>Le service de cartes à puce n’est pas lancé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start it:
    sudo systemctl start pcscd.socket
and to have it at every start:
    sudo systemctl enable pcscd.socket</source>
        <translation>Démarrez-le&#xa0;:
    sudo systemctl start pcscd.socket
et pour qu’il démarre à chaque allumage&#xa0;:
    sudo systemctl enable pcscd.socket</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Install a udev rule that lets the user at the computer open it: the file
    /etc/udev/rules.d/70-ombrel-key.rules
holding the line
    KERNEL==&quot;hidraw*&quot;, SUBSYSTEM==&quot;hidraw&quot;, ATTRS{idVendor}==&quot;%1&quot;, ATTRS{idProduct}==&quot;%2&quot;, TAG+=&quot;uaccess&quot;
then run  sudo udevadm control --reload-rules  and plug the key in again</source>
        <translation>Installez une règle udev qui autorise l’utilisateur de l’ordinateur à l’ouvrir&#xa0;:
le fichier
    /etc/udev/rules.d/70-ombrel-key.rules
contenant la ligne
    KERNEL==&quot;hidraw*&quot;, SUBSYSTEM==&quot;hidraw&quot;, ATTRS{idVendor}==&quot;%1&quot;, ATTRS{idProduct}==&quot;%2&quot;, TAG+=&quot;uaccess&quot;
puis lancez  sudo udevadm control --reload-rules  et rebranchez la clé</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 (process %2)</source>
        <translation>%1 (processus %2)</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+61"/>
        <source>The key&apos;s FIDO2 device is there, but you may not open it</source>
        <translation>Le périphérique FIDO2 de la clé est présent, mais vous n’avez pas le droit de l’ouvrir</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>The smart-card service sees no reader at all</source>
        <translation>Le service de cartes à puce ne voit aucun lecteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plug the key in, straight into the computer rather than through a hub.
If it is plugged in, the service does not recognise it: unplug it and
plug it in again, or restart the service:
    sudo systemctl restart pcscd</source>
        <translation>Branchez la clé directement sur l’ordinateur plutôt que sur un concentrateur.
Si elle est branchée, le service ne la reconnaît pas&#xa0;: débranchez-la et
rebranchez-la, ou redémarrez le service&#xa0;:
    sudo systemctl restart pcscd</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Only readers of another make are attached: %1</source>
        <translation>Seuls des lecteurs d’une autre marque sont branchés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This manager looks after Ombrel FIDO2 keys only. Plug your key in; the
other readers may stay.</source>
        <translation>Ce gestionnaire ne gère que les clés Ombrel FIDO2. Branchez votre clé&#xa0;;
les autres lecteurs peuvent rester branchés.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The system does not let you see which program it is. Close programs that
use smart cards (mail and browser certificate add-ons, gpg&apos;s scdaemon,
remote-desktop clients), or unplug the key and plug it in again.</source>
        <translation>Le système ne vous permet pas de voir de quel programme il s’agit. Fermez les
programmes qui utilisent des cartes à puce (modules de certificats de la
messagerie et du navigateur, scdaemon de gpg, clients de bureau à distance),
ou débranchez la clé et rebranchez-la.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Programs talking to the smart-card service now: %1.
Close the one that holds the key (for gpg&apos;s card daemon:  gpgconf --kill scdaemon),
or unplug the key and plug it in again.</source>
        <translation>Programmes qui dialoguent en ce moment avec le service de cartes à puce&#xa0;: %1.
Fermez celui qui tient la clé (scdaemon de gpg&#xa0;:  gpgconf --kill scdaemon),
ou débranchez la clé et rebranchez-la.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Another program holds the key for itself</source>
        <translation>Un autre programme retient la clé pour lui seul</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The key&apos;s reader is there, but holds no card that answers</source>
        <translation>Le lecteur de la clé est présent, mais ne contient aucune carte qui réponde</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Unplug the key, wait a few seconds and plug it in again.</source>
        <translation>Débranchez la clé, attendez quelques secondes et rebranchez-la.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The key&apos;s reader does not answer (PC/SC error 0x%1)</source>
        <translation>Le lecteur de la clé ne répond pas (erreur PC/SC 0x%1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The key&apos;s smart-card side is there, but its FIDO2 device is not</source>
        <translation>La partie carte à puce de la clé est présente, mais pas son périphérique FIDO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unplug the key and plug it in again. If it stays missing, the FIDO2
interface may be turned off on the key, or the kernel&apos;s hidraw driver
is not loaded.</source>
        <translation>Débranchez la clé et rebranchez-la. S’il manque toujours, l’interface FIDO2
est peut-être désactivée sur la clé, ou le pilote hidraw du noyau n’est
pas chargé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The key is there and answers</source>
        <translation>La clé est présente et répond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the manager still shows no key, wait two seconds for its next look.</source>
        <translation>Si le gestionnaire n’affiche toujours aucune clé, attendez deux secondes sa prochaine vérification.</translation>
    </message>
</context>
<context>
    <name>ExportFileQuestion</name>
    <message>
        <location filename="../qml/ExportFileQuestion.qml" line="+48"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Replace</source>
        <translation>Écraser</translation>
    </message>
</context>
<context>
    <name>Fido</name>
    <message>
        <location filename="../fido/FidoScreenValues.cpp" line="+13"/>
        <source>Not reported</source>
        <translation>Non indiqué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supported</source>
        <translation>Pris en charge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not supported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Set</source>
        <translation>Défini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Built in</source>
        <translation>Intégrée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Built in, not set up</source>
        <translation>Intégrée, non configurée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not built in</source>
        <translation>Non intégrée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Protection: %1</source>
        <translation>Protection&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../fido/Passkeys.cpp" line="+96"/>
        <source>always needs PIN</source>
        <translation>PIN toujours requis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>needs PIN when not listed</source>
        <translation>PIN requis hors liste</translation>
    </message>
</context>
<context>
    <name>Fido2</name>
    <message>
        <location filename="../qml/Fido2.qml" line="+16"/>
        <source>No PIN is set</source>
        <translation>Aucun PIN défini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set PIN</source>
        <translation>Définir le PIN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>PIN must be changed before use</source>
        <translation>Le PIN doit être modifié avant usage</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>PIN is set, %n retries left</source>
        <translation>
            <numerusform>PIN défini, %n essai restant</numerusform>
            <numerusform>PIN défini, %n essais restants</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PIN is set, retries unknown</source>
        <translation>PIN défini, essais inconnus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change PIN</source>
        <translation>Modifier le PIN</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No access to FIDO2 interface</source>
        <translation>Pas d’accès à l’interface FIDO2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FIDO2 interface not found</source>
        <translation>Interface FIDO2 introuvable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FIDO2 interface not opened</source>
        <translation>Interface FIDO2 non ouverte</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Remove your key and insert it again</source>
        <translation>Retirez votre clé et insérez-la de nouveau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Touch your key</source>
        <translation>Touchez votre clé</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>This erases every FIDO2 credential on the key (no passkeys
are on it) and its FIDO2 PIN. It cannot be undone.</source>
        <translation>Cela efface tous les identifiants FIDO2 de la clé (aucune clé
d’accès ne s’y trouve) et son PIN FIDO2. C’est irréversible.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This erases every FIDO2 credential on the key, among them
1 passkey, and its FIDO2 PIN. It cannot be undone.</source>
        <translation>Cela efface tous les identifiants FIDO2 de la clé, dont
1 clé d’accès, ainsi que son PIN FIDO2. C’est irréversible.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>This erases every FIDO2 credential on the key, among them
%n passkeys, and its FIDO2 PIN. It cannot be undone.</source>
        <translation>
            <numerusform>Cela efface tous les identifiants FIDO2 de la clé, dont
%n clé d’accès, ainsi que son PIN FIDO2. C’est irréversible.</numerusform>
            <numerusform>Cela efface tous les identifiants FIDO2 de la clé, dont
%n clés d’accès, ainsi que son PIN FIDO2. C’est irréversible.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Fido2Form.ui</name>
    <message>
        <location filename="../qml/Fido2Form.ui.qml" line="+39"/>
        <source>This erases every FIDO2 credential on the key
and its FIDO2 PIN. It cannot be undone.</source>
        <translation>Cela efface tous les identifiants FIDO2 de la clé
et son PIN FIDO2. C’est irréversible.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>FIDO2</source>
        <translation>FIDO2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Home/FIDO2</source>
        <translation>Accueil/FIDO2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FIDO2 PIN</source>
        <translation>PIN FIDO2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No PIN is set</source>
        <translation>Aucun PIN défini</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Change PIN</source>
        <translation>Modifier le PIN</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Reset</source>
        <translation>Réinitialisation</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Restore defaults</source>
        <translation>Retour à l’état d’usine</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+114"/>
        <source>Reset FIDO</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Access error. Try re-starting application
with &quot;Run as administrator&quot; option</source>
        <translation>Erreur d’accès. Relancez l’application
avec l’option «&#xa0;Exécuter en tant qu’administrateur&#xa0;»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access error. This user may not use the key&apos;s
FIDO2 device: install the udev rule
/usr/lib/udev/rules.d/70-ombrel-key.rules
(see README) and plug the key in again</source>
        <translation>Erreur d’accès. Cet utilisateur ne peut pas utiliser le
périphérique FIDO2 de la clé&#xa0;: installez la règle udev
/usr/lib/udev/rules.d/70-ombrel-key.rules
(voir le README) et rebranchez la clé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FIDO token has been reset successfully</source>
        <translation>La clé FIDO a bien été réinitialisée</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>FIDO token reset failed
A key allows a reset only within seconds of being plugged in: unplug it, plug it in again and reset at once</source>
        <translation>Échec de la réinitialisation de la clé FIDO
Une clé n’accepte la réinitialisation que dans les secondes qui suivent son branchement&#xa0;: débranchez-la, rebranchez-la et réinitialisez aussitôt</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>PIN retries exhausted. RESET token to recover.
RESET would erase all information on token</source>
        <translation>Essais PIN épuisés. RÉINITIALISEZ la clé pour la récupérer.
La RÉINITIALISATION effacerait toutes les données de la clé</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Reset FIDO2 on this key?</source>
        <translation>Réinitialiser FIDO2 sur cette clé&#xa0;?</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+64"/>
        <location line="+3"/>
        <location line="+63"/>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>Working</source>
        <translation>Traitement en cours</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Touch your key</source>
        <translation>Touchez votre clé</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Nothing was reset</source>
        <translation>Rien n&apos;a été réinitialisé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No touch within 30 seconds: nothing was reset</source>
        <translation>Aucun toucher en 30 secondes : rien n&apos;a été réinitialisé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The key was removed: nothing was reset</source>
        <translation>La clé a été retirée : rien n&apos;a été réinitialisé</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Nothing was reset: a key takes a reset only within 10 seconds of being plugged in.
Try again, then remove your key and insert it again when asked.</source>
        <translation>Rien n&apos;a été réinitialisé : une clé n&apos;accepte la réinitialisation que dans les 10 secondes suivant son branchement.
Réessayez, puis retirez votre clé et insérez-la de nouveau quand cela vous est demandé.</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>Fido2Info</name>
    <message>
        <location filename="../qml/Fido2Info.qml" line="+13"/>
        <source>Authenticator details could not be read</source>
        <translation>Les détails de l’authentificateur n’ont pas pu être lus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AAGUID</source>
        <translation>AAGUID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extensions</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client PIN</source>
        <translation>PIN client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resident keys</source>
        <translation>Clés résidentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Credential management</source>
        <translation>Gestion des identifiants</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User verification</source>
        <translation>Vérification utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum PIN length</source>
        <translation>Longueur minimale du PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Always require PIN</source>
        <translation>Toujours exiger le PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN change required</source>
        <translation>Changement de PIN exigé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN protocols</source>
        <translation>Protocoles PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Room for passkeys</source>
        <translation>Places pour clés d’accès</translation>
    </message>
</context>
<context>
    <name>Fido2InfoForm.ui</name>
    <message>
        <location filename="../qml/Fido2InfoForm.ui.qml" line="+30"/>
        <source>Authenticator</source>
        <translation>Authentificateur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Home/FIDO2/Details</source>
        <translation>Accueil/FIDO2/Détails</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
</context>
<context>
    <name>Fido2Links</name>
    <message>
        <location filename="../qml/Fido2Links.qml" line="+17"/>
        <source>Details &gt;</source>
        <translation>Détails &gt;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Passkeys &gt;</source>
        <translation>Clés d’accès &gt;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings &gt;</source>
        <translation>Réglages &gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FIDO2 settings</source>
        <translation>Réglages FIDO2</translation>
    </message>
</context>
<context>
    <name>Fido2Passkeys</name>
    <message>
        <location filename="../qml/Fido2Passkeys.qml" line="+54"/>
        <source>No passkeys on this token, room for %1</source>
        <translation>Aucune clé d’accès sur cette clé, place pour %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No passkeys on this token</source>
        <translation>Aucune clé d’accès sur cette clé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 passkey on this token, room for %1 more</source>
        <translation>1 clé d’accès sur cette clé, place pour %1 de plus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 passkey on this token</source>
        <translation>1 clé d’accès sur cette clé</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n passkeys on this token, room for %1 more</source>
        <translation>
            <numerusform>%n clé d’accès sur cette clé, place pour %1 de plus</numerusform>
            <numerusform>%n clés d’accès sur cette clé, place pour %1 de plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n passkeys on this token</source>
        <translation>
            <numerusform>%n clé d’accès sur cette clé</numerusform>
            <numerusform>%n clés d’accès sur cette clé</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+51"/>
        <source>Enter the FIDO2 PIN to show the passkeys on this token</source>
        <translation>Saisissez le PIN FIDO2 pour afficher les clés d’accès de cette clé</translation>
    </message>
    <message numerus="yes">
        <location line="-50"/>
        <source>Wrong PIN, %n retries left</source>
        <translation>
            <numerusform>PIN incorrect, %n essai restant</numerusform>
            <numerusform>PIN incorrect, %n essais restants</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the FIDO2 PIN again</source>
        <translation>Saisissez à nouveau le PIN FIDO2</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+45"/>
        <source>FIDO2 PIN is blocked. RESET token to recover</source>
        <translation>Le PIN FIDO2 est bloqué. RÉINITIALISEZ la clé pour la récupérer</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>PIN retries exhausted. RESET token to recover.
RESET would erase all information on token</source>
        <translation>Essais PIN épuisés. RÉINITIALISEZ la clé pour la récupérer.
La RÉINITIALISATION effacerait toutes les données de la clé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove and insert the token again, then enter the FIDO2 PIN</source>
        <translation>Retirez puis réinsérez la clé, puis saisissez le PIN FIDO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many wrong PINs in a row.
Remove and insert the token again</source>
        <translation>Trop de PIN incorrects d’affilée.
Retirez puis réinsérez la clé</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+37"/>
        <source>No FIDO2 PIN is set. Set a PIN to manage passkeys</source>
        <translation>Aucun PIN FIDO2 défini. Définissez un PIN pour gérer les clés d’accès</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+33"/>
        <source>This token cannot manage passkeys</source>
        <translation>Cette clé ne peut pas gérer de clés d’accès</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>PIN is short
FIDO2 PIN has at least 4 characters</source>
        <translation>PIN trop court
Le PIN FIDO2 compte au moins 4 caractères</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN is long
FIDO2 PIN has to be at most 63 bytes</source>
        <translation>PIN trop long
Le PIN FIDO2 compte au plus 63 octets</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Passkeys could not be read</source>
        <translation>Les clés d’accès n’ont pas pu être lues</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FIDO2 interface not opened</source>
        <translation>Interface FIDO2 non ouverte</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>an unnamed user</source>
        <translation>un utilisateur sans nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the passkey of %1
for %2?
This cannot be undone.</source>
        <translation>Effacer la clé d’accès de %1
pour %2&#xa0;?
C’est irréversible.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Passkey deleted</source>
        <translation>Clé d’accès effacée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Passkey could not be deleted</source>
        <translation>La clé d’accès n’a pas pu être effacée</translation>
    </message>
</context>
<context>
    <name>Fido2PasskeysForm.ui</name>
    <message>
        <location filename="../qml/Fido2PasskeysForm.ui.qml" line="+68"/>
        <source>Passkeys</source>
        <translation>Clés d’accès</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Home/FIDO2/Passkeys</source>
        <translation>Accueil/FIDO2/Clés d’accès</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+9"/>
        <location line="+5"/>
        <source>FIDO2 PIN</source>
        <translation>PIN FIDO2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Passkey for %1, user %2, name %3</source>
        <translation>Clé d’accès pour %1, utilisateur %2, nom %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passkey for %1, user %2</source>
        <translation>Clé d’accès pour %1, utilisateur %2</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+85"/>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Delete passkey for %1, user %2</source>
        <translation>Effacer la clé d’accès pour %1, utilisateur %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Fido2PinChange</name>
    <message numerus="yes">
        <location filename="../qml/Fido2PinChange.qml" line="+87"/>
        <source>PIN must be changed before use: choose a new PIN of at least %n characters</source>
        <translation>
            <numerusform>Le PIN doit être modifié avant usage&#xa0;: choisissez un nouveau PIN d’au moins %n caractère</numerusform>
            <numerusform>Le PIN doit être modifié avant usage&#xa0;: choisissez un nouveau PIN d’au moins %n caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>This key asks for a PIN of at least %n characters</source>
        <translation>
            <numerusform>Cette clé exige un PIN d’au moins %n caractère</numerusform>
            <numerusform>Cette clé exige un PIN d’au moins %n caractères</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Fido2PinChangeForm.ui</name>
    <message>
        <location filename="../qml/Fido2PinChangeForm.ui.qml" line="+41"/>
        <source>Change FIDO2 PIN</source>
        <translation>Modifier le PIN FIDO2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Home/FIDO2/Change PIN</source>
        <translation>Accueil/FIDO2/Modifier le PIN</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+35"/>
        <location line="+5"/>
        <source>Current PIN</source>
        <translation>PIN actuel</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+35"/>
        <location line="+6"/>
        <source>New PIN</source>
        <translation>Nouveau PIN</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+36"/>
        <location line="+5"/>
        <source>Confirm new PIN</source>
        <translation>Confirmer le PIN</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>4 to 63 characters</source>
        <translation>4 à 63 caractères</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Change PIN</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>Error new PIN is short
This key asks for at least %n characters</source>
        <translation>
            <numerusform>Erreur&#xa0;: nouveau PIN trop court
Cette clé exige au moins %n caractère</numerusform>
            <numerusform>Erreur&#xa0;: nouveau PIN trop court
Cette clé exige au moins %n caractères</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error new PIN is short
FIDO2 PIN has to be at least 4 digits</source>
        <translation>Erreur&#xa0;: nouveau PIN trop court
Le PIN FIDO2 doit compter au moins 4 chiffres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New PINs do not match</source>
        <translation>Les nouveaux PIN ne correspondent pas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PIN changed successfully</source>
        <translation>PIN modifié</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PIN change error</source>
        <translation>Erreur lors du changement de PIN</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error PIN is long
FIDO2 PIN has to be at most 63 bytes:
a digit takes 1, an accented letter 2 or more</source>
        <translation>Erreur&#xa0;: PIN trop long
Le PIN FIDO2 compte au plus 63 octets&#xa0;:
un chiffre en prend 1, une lettre accentuée 2 ou plus</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error current PIN is short
FIDO2 PIN has at least 4 characters</source>
        <translation>Erreur&#xa0;: PIN actuel trop court
Le PIN FIDO2 compte au moins 4 caractères</translation>
    </message>
</context>
<context>
    <name>Fido2Settings</name>
    <message>
        <location filename="../qml/Fido2Settings.qml" line="+35"/>
        <source>FIDO2 interface not opened</source>
        <translation>Interface FIDO2 non ouverte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This token offers no FIDO2 settings</source>
        <translation>Cette clé ne propose aucun réglage FIDO2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PIN must be changed before use</source>
        <translation>Le PIN doit être modifié avant usage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each change asks for the FIDO2 PIN</source>
        <translation>Chaque modification demande le PIN FIDO2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No FIDO2 PIN is set: set one first, this token asks for it for every change</source>
        <translation>Aucun PIN FIDO2 défini&#xa0;: définissez-en un d’abord, cette clé l’exige pour chaque modification</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No FIDO2 PIN is set: changes are made without one</source>
        <translation>Aucun PIN FIDO2 défini&#xa0;: les modifications se font sans PIN</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Minimum PIN length: %n characters</source>
        <translation>
            <numerusform>Longueur minimale du PIN&#xa0;: %n caractère</numerusform>
            <numerusform>Longueur minimale du PIN&#xa0;: %n caractères</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PIN change: required before use</source>
        <translation>Changement de PIN&#xa0;: exigé avant usage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PIN change</source>
        <translation>Changement de PIN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Always require PIN: On</source>
        <translation>Toujours exiger le PIN&#xa0;: activé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Always require PIN: Off</source>
        <translation>Toujours exiger le PIN&#xa0;: désactivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+99"/>
        <source>Turn off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <location line="-99"/>
        <location line="+103"/>
        <source>Turn on</source>
        <translation>Activer</translation>
    </message>
    <message numerus="yes">
        <location line="-79"/>
        <source>Wrong PIN, %n retries left</source>
        <translation>
            <numerusform>PIN incorrect, %n essai restant</numerusform>
            <numerusform>PIN incorrect, %n essais restants</numerusform>
        </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong PIN</source>
        <translation>PIN incorrect</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PIN retries exhausted. RESET token to recover.
RESET would erase all information on token</source>
        <translation>Essais PIN épuisés. RÉINITIALISEZ la clé pour la récupérer.
La RÉINITIALISATION effacerait toutes les données de la clé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many wrong PINs in a row.
Remove and insert the token again</source>
        <translation>Trop de PIN incorrects d’affilée.
Retirez puis réinsérez la clé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PIN must be changed before use
Change it on the FIDO2 page first</source>
        <translation>Le PIN doit être modifié avant usage
Modifiez-le d’abord sur la page FIDO2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The token refused: its minimum PIN length
can only be raised</source>
        <translation>La clé a refusé&#xa0;: sa longueur minimale de PIN
ne peut qu’augmenter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The token asks for a FIDO2 PIN
Set a PIN first</source>
        <translation>La clé exige un PIN FIDO2
Définissez d’abord un PIN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The token did not change the setting</source>
        <translation>La clé n’a pas modifié le réglage</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PIN is short
FIDO2 PIN has at least 4 characters</source>
        <translation>PIN trop court
Le PIN FIDO2 compte au moins 4 caractères</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN is long
FIDO2 PIN has to be at most 63 bytes</source>
        <translation>PIN trop long
Le PIN FIDO2 compte au plus 63 octets</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Minimum PIN length set to %1
The PIN must be changed before use</source>
        <translation>Longueur minimale du PIN fixée à %1
Le PIN doit être modifié avant usage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum PIN length set to %1</source>
        <translation>Longueur minimale du PIN fixée à %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PIN change forced
The token asks for a new PIN before its next use</source>
        <translation>Changement de PIN imposé
La clé exigera un nouveau PIN avant sa prochaine utilisation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Always require PIN is on</source>
        <translation>Toujours exiger le PIN&#xa0;: activé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Always require PIN is off</source>
        <translation>Toujours exiger le PIN&#xa0;: désactivé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Raise the minimum PIN length to %1?</source>
        <translation>Augmenter la longueur minimale du PIN à %1&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The token never lowers it again. If the current PIN is shorter than %n characters, it must be changed before use.</source>
        <translation>
            <numerusform>La clé ne la réduit plus jamais. Si le PIN actuel compte moins de %n caractère, il doit être modifié avant usage.</numerusform>
            <numerusform>La clé ne la réduit plus jamais. Si le PIN actuel compte moins de %n caractères, il doit être modifié avant usage.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raise</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force a PIN change?</source>
        <translation>Imposer un changement de PIN&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The holder of the token will see &quot;PIN must be changed before use&quot; and must set a new PIN before the token signs in anywhere again.</source>
        <translation>Le titulaire de la clé verra «&#xa0;Le PIN doit être modifié avant usage&#xa0;» et devra définir un nouveau PIN avant que la clé ne serve à nouveau à se connecter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force change</source>
        <translation>Imposer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop always requiring the PIN?</source>
        <translation>Ne plus toujours exiger le PIN&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sites decide again whether a sign-in needs the PIN.</source>
        <translation>Les sites décident à nouveau si une connexion demande le PIN.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Always require the PIN?</source>
        <translation>Toujours exiger le PIN&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every sign-in will need the FIDO2 PIN. Some older services that do not ask for a PIN stop working with it.</source>
        <translation>Chaque connexion demandera le PIN FIDO2. Certains services anciens qui ne demandent pas de PIN ne fonctionneront plus.</translation>
    </message>
</context>
<context>
    <name>Fido2SettingsForm.ui</name>
    <message>
        <location filename="../qml/Fido2SettingsForm.ui.qml" line="+48"/>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Home/FIDO2/Settings</source>
        <translation>Accueil/FIDO2/Réglages</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Minimum PIN length</source>
        <translation>Longueur minimale du PIN</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can only be raised. A shorter current PIN must then be changed before use.</source>
        <translation>Ne peut qu’augmenter&#xa0;; un PIN actuel plus court devra alors être modifié.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New minimum PIN length</source>
        <translation>Nouvelle longueur minimale du PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From %1 to %2 characters</source>
        <translation>De %1 à %2 caractères</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Raise</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Raise the minimum PIN length</source>
        <translation>Augmenter la longueur minimale du PIN</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>PIN change</source>
        <translation>Changement de PIN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>For a key handed out with a temporary PIN: its holder sets a new one first.</source>
        <translation>Pour une clé remise avec un PIN provisoire&#xa0;: son titulaire en définit un autre.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Force PIN change</source>
        <translation>Imposer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Force a PIN change</source>
        <translation>Imposer un changement de PIN</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Always require PIN</source>
        <translation>Toujours exiger le PIN</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>On: every sign-in needs the PIN; some older services stop working.</source>
        <translation>Activé&#xa0;: chaque connexion demande le PIN&#xa0;; d’anciens services peuvent échouer.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Turn on</source>
        <translation>Activer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 always require PIN</source>
        <translation>%1&#xa0;: toujours exiger le PIN</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+3"/>
        <source>FIDO2 PIN</source>
        <translation>PIN FIDO2</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>4 to 63 characters</source>
        <translation>4 à 63 caractères</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Make the change</source>
        <translation>Effectuer la modification</translation>
    </message>
</context>
<context>
    <name>Health</name>
    <message>
        <location filename="../health/KeyHealth.cpp" line="+49"/>
        <source>No FIDO2 PIN is set</source>
        <translation>Aucun PIN FIDO2 n’est défini</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (%1 key)</source>
        <translation> (clé %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (%1 key, %2)</source>
        <translation> (clé %1, %2)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>PIV PIN blocked: unblock it with the PUK</source>
        <translation>PIN PIV bloqué&#xa0;: débloquez-le avec le PUK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only 1 PIV PIN try left</source>
        <translation>Plus qu’un essai pour le PIN PIV</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Only %n PIV PIN tries left</source>
        <translation>
            <numerusform>Plus que %n essai pour le PIN PIV</numerusform>
            <numerusform>Plus que %n essais pour le PIN PIV</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The PIV management key is still the factory default</source>
        <translation>La clé de gestion PIV est toujours celle d’usine</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 certificate %2, kept to decrypt older messages</source>
        <translation>Certificat «&#xa0;%1&#xa0;» %2, conservé pour déchiffrer les anciens messages</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 certificate %2</source>
        <translation>Certificat «&#xa0;%1&#xa0;» %2</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>%1 certificate has no matching private key</source>
        <translation>Le certificat «&#xa0;%1&#xa0;» n’a pas de clé privée correspondante</translation>
    </message>
</context>
<context>
    <name>HomeForm.ui</name>
    <message>
        <location filename="../qml/HomeForm.ui.qml" line="+17"/>
        <source>Insert your Ombrel FIDO2 Token</source>
        <translation>Insérez votre clé Ombrel FIDO2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Why is my key not found?</source>
        <translation>Clé introuvable&#xa0;: pourquoi&#xa0;?</translation>
    </message>
</context>
<context>
    <name>KeyHealthForm.ui</name>
    <message>
        <location filename="../qml/KeyHealthForm.ui.qml" line="+35"/>
        <source>Key Health</source>
        <translation>État de la clé</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Home/Key Health</source>
        <translation>Accueil/État de la clé</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Nothing needs attention</source>
        <translation>Rien à signaler</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Fix it</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Check again</source>
        <translation>Revérifier</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
</context>
<context>
    <name>LastTryConfirm</name>
    <message>
        <location filename="../qml/LastTryConfirm.qml" line="+39"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>LastTryTexts</name>
    <message>
        <location filename="../qml/LastTryTexts.js" line="+7"/>
        <source>Last PIN try
A wrong current PIN now blocks the PIN.
The PUK is blocked as well: nothing can unblock the PIN then</source>
        <translation>Dernier essai PIN
Un PIN actuel incorrect bloque maintenant le PIN.
Le PUK est bloqué lui aussi&#xa0;: plus rien ne pourra alors débloquer le PIN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last PIN try
A wrong current PIN now blocks the PIN.
Only the PUK can unblock it then</source>
        <translation>Dernier essai PIN
Un PIN actuel incorrect bloque maintenant le PIN.
Seul le PUK pourra alors le débloquer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last PUK try
A wrong PUK now blocks the PUK for good.
A blocked PIN can then no longer be unblocked</source>
        <translation>Dernier essai PUK
Un PUK incorrect bloque maintenant le PUK définitivement.
Un PIN bloqué ne pourra alors plus être débloqué</translation>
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
        <translation>clé de gestion</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the management key must be 48 hexadecimal digits; nothing was sent</source>
        <translation>la clé de gestion doit comporter 48 chiffres hexadécimaux&#xa0;; rien n’a été envoyé</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>wrong management key; %1</source>
        <translation>clé de gestion incorrecte&#xa0;; %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the key refused the change; %1</source>
        <translation>la clé a refusé la modification&#xa0;; %1</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>%1 is a folder; name a file to write</source>
        <translation>%1 est un dossier&#xa0;; indiquez un fichier à écrire</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot write %1: %2 is a symbolic link of another user in a folder everyone may write to; it is not followed</source>
        <translation>impossible d’écrire %1&#xa0;: %2 est un lien symbolique d’un autre utilisateur dans un dossier où tout le monde peut écrire&#xa0;; il n’est pas suivi</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+11"/>
        <location line="+59"/>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Replace %1?</source>
        <translation>Remplacer %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>replacing the existing file %1</source>
        <translation>le remplacement du fichier existant %1</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>slot %1 holds an object that cannot be read as a certificate; nothing was written</source>
        <translation>l’emplacement %1 contient un objet illisible en tant que certificat&#xa0;; rien n’a été écrit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>slot %1 holds no certificate; nothing was written</source>
        <translation>l’emplacement %1 ne contient aucun certificat&#xa0;; rien n’a été écrit</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+59"/>
        <source>cannot write %1</source>
        <translation>impossible d’écrire %1</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>unknown slot &apos;%1&apos;: use 9a, 9c, 9d, 9e or 82 to 95</source>
        <translation>emplacement inconnu «&#xa0;%1&#xa0;»&#xa0;: utilisez 9a, 9c, 9d, 9e ou 82 à 95</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Certificate of slot %1 written to %2.</source>
        <translation>Certificat de l’emplacement %1 écrit dans %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot read %1: no such file</source>
        <translation>impossible de lire %1&#xa0;: fichier introuvable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 holds no PEM certificate; nothing was sent</source>
        <translation>%1 ne contient aucun certificat PEM&#xa0;; rien n’a été envoyé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the certificate in %1 is too large for a slot (%2 bytes, at most %3); nothing was sent</source>
        <translation>le certificat de %1 est trop grand pour un emplacement (%2 octets, %3 au plus)&#xa0;; rien n’a été envoyé</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Slot %1 holds a certificate%2. Replace it?</source>
        <translation>L’emplacement %1 contient un certificat%2. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>replacing the certificate in slot %1</source>
        <translation>le remplacement du certificat de l’emplacement %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the slot was not changed</source>
        <translation>l’emplacement n’a pas été modifié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificate%1 imported into slot %2.</source>
        <translation>Certificat%1 importé dans l’emplacement %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Slot %1 holds no certificate: nothing to delete.</source>
        <translation>L’emplacement %1 ne contient aucun certificat&#xa0;: rien à supprimer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete the certificate in slot %1%2?</source>
        <translation>Supprimer le certificat de l’emplacement %1%2&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>deleting the certificate in slot %1</source>
        <translation>la suppression du certificat de l’emplacement %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>nothing was deleted</source>
        <translation>rien n’a été supprimé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificate in slot %1 deleted.</source>
        <translation>Certificat de l’emplacement %1 supprimé.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Slot %1 holds a certificate%2. Replace it and its key with new ones?</source>
        <translation>L’emplacement %1 contient un certificat%2. Le remplacer, ainsi que sa clé, par de nouveaux&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>replacing the certificate and key in slot %1</source>
        <translation>le remplacement du certificat et de la clé de l’emplacement %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Generating an RSA-2048 key pair for slot %1 and writing it to the key</source>
        <translation>Génération d’une paire de clés RSA-2048 pour l’emplacement %1 et écriture sur la clé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no temporary file for the new certificate: %1</source>
        <translation>pas de fichier temporaire pour le nouveau certificat&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../cli/CredentialCommands.cpp" line="+175"/>
        <location filename="../cli/KeyCommands.cpp" line="+102"/>
        <source>wrong management key; nothing was changed</source>
        <translation>clé de gestion incorrecte&#xa0;; rien n’a été modifié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the slot may be incomplete: look at it with piv info</source>
        <translation>l’emplacement est peut-être incomplet&#xa0;: vérifiez-le avec piv info</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New key pair and self-signed certificate in slot %1%2.</source>
        <translation>Nouvelle paire de clés et certificat autosigné dans l’emplacement %1%2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../cli/KeyCommands.cpp" line="+7"/>
        <source>, expires %1</source>
        <translation>, expire le %1</translation>
    </message>
    <message>
        <location filename="../cli/CheckCommands.cpp" line="+48"/>
        <source>several keys are connected: name this key&apos;s FIDO2 device with --device</source>
        <translation>plusieurs clés sont branchées&#xa0;: indiquez le périphérique FIDO2 de cette clé avec --device</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>ombrel-key piv change-pin (the right PIN restores the tries)</source>
        <translation>ombrel-key piv change-pin (le bon PIN rétablit les essais)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ombrel-key piv generate %1, or piv import %1 FILE</source>
        <translation>ombrel-key piv generate %1, ou piv import %1 FILE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ombrel-key piv generate %1 (a new key with its certificate), or piv delete %1</source>
        <translation>ombrel-key piv generate %1 (une nouvelle clé avec son certificat), ou piv delete %1</translation>
    </message>
    <message>
        <location line="+70"/>
        <location filename="../cli/ReadCommands.cpp" line="+130"/>
        <location line="+69"/>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>checked (%1)</source>
        <translation>vérifié (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not checked (%1)</source>
        <translation>non vérifié (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing needs attention.</source>
        <translation>Rien à signaler.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>    fix: %1</source>
        <translation>    solution&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>note: %1</source>
        <translation>remarque&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="+38"/>
        <source>the keys connected: serial number and reader</source>
        <translation>les clés branchées&#xa0;: numéro de série et lecteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>serial number, version, model, which applications answer</source>
        <translation>numéro de série, version, modèle, applications qui répondent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN tries left, the certificate of each slot (subject, expiry)</source>
        <translation>essais PIN restants, certificat de chaque emplacement (sujet, expiration)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change the PIV PIN (6 to 8 digits)</source>
        <translation>modifier le PIN PIV (6 à 8 chiffres)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change the PUK (6 to 8 digits)</source>
        <translation>modifier le PUK (6 à 8 chiffres)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unblock the PIV PIN with the PUK and set a new PIN</source>
        <translation>débloquer le PIN PIV avec le PUK et définir un nouveau PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change the management key (48 hex digits); --generate: a random one</source>
        <translation>modifier la clé de gestion (48 chiffres hexa)&#xa0;; --generate&#xa0;: clé aléatoire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write the slot&apos;s certificate to a PEM file</source>
        <translation>écrire le certificat de l’emplacement dans un fichier PEM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write the certificate of a PEM file into the slot</source>
        <translation>écrire le certificat d’un fichier PEM dans l’emplacement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>delete the slot&apos;s certificate</source>
        <translation>supprimer le certificat de l’emplacement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>new key pair made on the key, and a self-signed certificate, in the slot</source>
        <translation>nouvelle paire de clés créée sur la clé, et certificat autosigné, dans l’emplacement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write a certificate request (PEM) signed by the slot&apos;s key</source>
        <translation>écrire une demande de certificat (PEM) signée par la clé de l’emplacement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the slot&apos;s public key as an OpenSSH line</source>
        <translation>la clé publique de l’emplacement sous forme de ligne OpenSSH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write a new OATH-OTP secret (32 to 64 hex digits)</source>
        <translation>écrire un nouveau secret OATH-OTP (32 à 64 chiffres hexa)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>whether a FIDO2 PIN is set, PIN tries left</source>
        <translation>si un PIN FIDO2 est défini, essais PIN restants</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>set the first FIDO2 PIN (4 to 63 characters)</source>
        <translation>définir le premier PIN FIDO2 (4 à 63 caractères)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>change the FIDO2 PIN</source>
        <translation>modifier le PIN FIDO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reset the FIDO2 authenticator to its factory state</source>
        <translation>remettre l’authentificateur FIDO2 à l’état d’usine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the passkeys on the key (needs the FIDO2 PIN)</source>
        <translation>les clés d’accès de la clé (demande le PIN FIDO2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>delete one passkey (its id as listed)</source>
        <translation>supprimer une clé d’accès (son identifiant tel que listé)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the FIDO2 settings: minimum PIN length, PIN change required, always require PIN</source>
        <translation>les réglages FIDO2&#xa0;: longueur minimale du PIN, changement de PIN exigé, PIN toujours exigé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>raise the minimum FIDO2 PIN length (up to 63; never lowered)</source>
        <translation>augmenter la longueur minimale du PIN FIDO2 (jusqu’à 63&#xa0;; jamais réduite)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>make the holder set a new FIDO2 PIN before the key is used</source>
        <translation>obliger le titulaire à définir un nouveau PIN FIDO2 avant d’utiliser la clé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>always require the FIDO2 PIN (some older services stop working)</source>
        <translation>toujours exiger le PIN FIDO2 (certains services anciens ne fonctionnent plus)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>why no key is found (service, readers, FIDO2 device), a fix for each</source>
        <translation>pourquoi aucune clé n’est trouvée (service, lecteurs, périphérique FIDO2), avec une solution pour chaque cas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>what needs attention on the key; uses no PIN try, asks for no secret</source>
        <translation>ce qui demande votre attention sur la clé&#xa0;; n’utilise aucun essai PIN, ne demande aucun secret</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Machine-readable output (read commands).</source>
        <translation>Sortie lisible par une machine (commandes de lecture).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The key with this serial number, when several are connected.</source>
        <translation>La clé portant ce numéro de série, quand plusieurs sont branchées.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The FIDO2 device at this path, when several keys are connected.</source>
        <translation>Le périphérique FIDO2 à ce chemin, quand plusieurs clés sont branchées.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read secrets from standard input, one a line, in the order they are asked.</source>
        <translation>Lire les secrets sur l’entrée standard, un par ligne, dans l’ordre où ils sont demandés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go ahead without asking (replace, delete, reset).</source>
        <translation>Continuer sans demander (remplacer, supprimer, réinitialiser).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>piv change-management-key: make a random key, print it once, then set it.</source>
        <translation>piv change-management-key&#xa0;: créer une clé aléatoire, l’afficher une fois, puis la définir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>piv generate: rsa2048 (the default), p256 or p384.</source>
        <translation>piv generate&#xa0;: rsa2048 (par défaut), p256 ou p384.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>piv generate: make an RSA-2048 key on this computer and import it, for keys that cannot make keys.</source>
        <translation>piv generate&#xa0;: créer une clé RSA-2048 sur cet ordinateur et l’importer, pour les clés qui ne savent pas en créer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>piv request: &quot;CN=name,O=organisation,OU=unit,C=country,E=e-mail&quot; (CN required).</source>
        <translation>piv request&#xa0;: &quot;CN=nom,O=organisation,OU=unité,C=pays,E=e-mail&quot; (CN obligatoire).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>piv request: alternative names, &quot;email:ADDRESS,dns:NAME,...&quot;.</source>
        <translation>piv request&#xa0;: noms alternatifs, &quot;email:ADRESSE,dns:NOM,...&quot;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ombrel-key: %1 (see ombrel-key --help)
</source>
        <translation>ombrel-key&#xa0;: %1 (voir ombrel-key --help)
</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Usage: ombrel-key [OPTIONS] COMMAND [ARGUMENTS]</source>
        <translation>Utilisation&#xa0;: ombrel-key [OPTIONS] COMMANDE [ARGUMENTS]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Looks after Ombrel FIDO2 keys from the command line, with the same code as the
Ombrel Key Manager window.</source>
        <translation>Gère les clés Ombrel FIDO2 en ligne de commande, avec le même code que la
fenêtre Ombrel Key Manager.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Commands:</source>
        <translation>Commandes&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SLOT is 9a (PIV Authentication), 9c (Digital Signature), 9d (Key Management),
9e (Card Authentication), or 82 to 95 (Retired Key Management 1 to 20).</source>
        <translation>SLOT vaut 9a (Authentification PIV), 9c (Signature numérique), 9d (Gestion des clés),
9e (Authentification carte) ou 82 à 95 (Gestion des clés retirée 1 à 20).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>piv generate makes the key pair on the key itself, where its private key never
leaves; with --on-computer it makes an RSA-2048 pair on this computer and
imports the private key into the slot.</source>
        <translation>piv generate crée la paire de clés sur la clé elle-même, que sa clé privée ne
quitte jamais&#xa0;; avec --on-computer, une paire RSA-2048 est créée sur cet
ordinateur, puis sa clé privée est importée dans l’emplacement.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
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
        <translation>Les secrets (PIN, PUK, clé de gestion, secret OTP) ne sont jamais pris sur la
ligne de commande ni dans l’environnement. Dans un terminal, ils sont demandés
sans écho, une nouvelle valeur deux fois&#xa0;; sinon, donnez --stdin et passez-les
sur l’entrée standard, un par ligne, dans l’ordre où la commande les demande
(par ex. le PIN actuel, puis le nouveau). Remplacer ou supprimer un certificat,
supprimer une clé d’accès et réinitialiser FIDO2 demandent une confirmation dans
un terminal et exigent --force sinon. piv generate demande la clé de gestion,
puis le PIN&#xa0;; piv request demande le PIN (l’emplacement 9e n’en demande aucun).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Names that come from outside (passkeys&apos; sites and users, certificate names,
reader and program names) are printed with each control character written as
\xHH, e.g. \x1B; --json writes them as JSON escapes.</source>
        <translation>Les noms venus de l’extérieur (sites et utilisateurs des clés d’accès, noms des
certificats, des lecteurs et des programmes) sont affichés avec chaque caractère
de contrôle écrit \xHH, par ex. \x1B&#xa0;; --json les écrit en échappements JSON.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit status:</source>
        <translation>Code de sortie&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>refused by the key (wrong PIN, PUK or management key), cancelled, or the
output could not be written (&quot;write error&quot; on standard error)</source>
        <translation>refusé par la clé (mauvais PIN, PUK ou clé de gestion), annulé, ou la
sortie n’a pas pu être écrite («&#xa0;erreur d’écriture&#xa0;» sur l’erreur standard)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>bad command line or bad input (nothing was sent to the key)</source>
        <translation>ligne de commande ou saisie incorrecte (rien n’a été envoyé à la clé)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no key, or several keys and none chosen with --serial / --device</source>
        <translation>aucune clé, ou plusieurs clés et aucune choisie avec --serial / --device</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the smart-card service or the key&apos;s device could not be reached</source>
        <translation>le service de cartes à puce ou le périphérique de la clé est injoignable</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>doctor exits 0 whenever it could look, whatever it found (a stopped service is
one of its findings, not a failure); health exits 0 once the key was checked,
whether or not anything needs attention. Read their findings, or the kind
fields of --json, to tell what holds.</source>
        <translation>doctor se termine par 0 dès qu’il a pu examiner, quel que soit le résultat (un
service arrêté est l’un de ses constats, pas un échec)&#xa0;; health se termine par 0
dès que la clé a été vérifiée, qu’il y ait ou non quelque chose à traiter. Lisez
leurs constats, ou les champs kind de --json, pour savoir ce qu’il en est.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+2"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>&apos;%1&apos; needs a command</source>
        <translation>«&#xa0;%1&#xa0;» attend une commande</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 needs %2</source>
        <translation>%1 attend %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 takes %2</source>
        <translation>%1 accepte %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no arguments</source>
        <translation>aucun argument</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>only %1</source>
        <translation>seulement %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 does not take --%2</source>
        <translation>%1 n’accepte pas --%2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--serial needs a serial number</source>
        <translation>--serial attend un numéro de série</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--device needs a device path</source>
        <translation>--device attend le chemin d’un périphérique</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ombrel-key: %1
</source>
        <translation>ombrel-key&#xa0;: %1
</translation>
    </message>
    <message>
        <location filename="../cli/Context.cpp" line="+9"/>
        <source>1 try left</source>
        <translation>1 essai restant</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n tries left</source>
        <translation>
            <numerusform>%n essai restant</numerusform>
            <numerusform>%n essais restants</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>write error: %1</source>
        <translation>erreur d’écriture&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../cli/KeyCommands.cpp" line="-20"/>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <location filename="../cli/CredentialCommands.cpp" line="-142"/>
        <source>the %1 must be 1 to 8 digits; nothing was sent</source>
        <translation>%1&#xa0;: 1 à 8 chiffres requis&#xa0;; rien n’a été envoyé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the %1 must be 6 to 8 digits; nothing was sent</source>
        <translation>%1&#xa0;: 6 à 8 chiffres requis&#xa0;; rien n’a été envoyé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the %1 must be 48 hexadecimal digits; nothing was sent</source>
        <translation>%1&#xa0;: 48 chiffres hexadécimaux requis&#xa0;; rien n’a été envoyé</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>wrong %1; it is now blocked</source>
        <translation>%1 incorrect&#xa0;; il est désormais bloqué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong %1; %2</source>
        <translation>%1 incorrect&#xa0;; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the %1 is blocked</source>
        <translation>le %1 est bloqué</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the key refused the new value; nothing was changed</source>
        <translation>la clé a refusé la nouvelle valeur&#xa0;; rien n’a été modifié</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the key did not carry out the change</source>
        <translation>la clé n’a pas effectué la modification</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>current PIV PIN</source>
        <translation>PIN PIV actuel</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+31"/>
        <source>new PIV PIN</source>
        <translation>nouveau PIN PIV</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>the PIV PIN is blocked; unblock it with piv unblock-pin</source>
        <translation>le PIN PIV est bloqué&#xa0;; débloquez-le avec piv unblock-pin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong PIV PIN; it is now blocked: unblock it with piv unblock-pin</source>
        <translation>PIN PIV incorrect&#xa0;; il est désormais bloqué&#xa0;: débloquez-le avec piv unblock-pin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIV PIN changed.</source>
        <translation>PIN PIV modifié.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>current PUK</source>
        <translation>PUK actuel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>new PUK</source>
        <translation>nouveau PUK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PUK changed.</source>
        <translation>PUK modifié.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the PUK is blocked: the PIV PIN can no longer be unblocked</source>
        <translation>le PUK est bloqué&#xa0;: le PIN PIV ne peut plus être débloqué</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PIV PIN unblocked and set.</source>
        <translation>PIN PIV débloqué et défini.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>current management key</source>
        <translation>clé de gestion actuelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>new management key</source>
        <translation>nouvelle clé de gestion</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the system&apos;s random source failed; nothing was sent</source>
        <translation>la source aléatoire du système a échoué&#xa0;; rien n’a été envoyé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning: the new management key is shown only this once. Keep it safe: without it no certificate on this key can be changed.
</source>
        <translation>Attention&#xa0;: la nouvelle clé de gestion n’est affichée que cette fois. Conservez-la en lieu sûr&#xa0;: sans elle, aucun certificat de cette clé ne peut être modifié.
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the management key was not changed</source>
        <translation>la clé de gestion n’a pas été modifiée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1; keep the key printed: the card may have taken it</source>
        <translation>%1&#xa0;; conservez la clé affichée&#xa0;: la carte l’a peut-être prise</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1; the key printed was not set</source>
        <translation>%1&#xa0;; la clé affichée n’a pas été définie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>wrong management key; nothing was changed; the key printed was not set</source>
        <translation>clé de gestion incorrecte&#xa0;; rien n’a été modifié&#xa0;; la clé affichée n’a pas été définie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the management key could not be changed; the key printed was not set</source>
        <translation>la clé de gestion n’a pas pu être modifiée&#xa0;; la clé affichée n’a pas été définie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the management key could not be changed</source>
        <translation>la clé de gestion n’a pas pu être modifiée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Management key changed.</source>
        <translation>Clé de gestion modifiée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OTP secret (hexadecimal)</source>
        <translation>secret OTP (hexadécimal)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the OTP secret must be 32 to 64 hexadecimal digits, an even number; nothing was sent</source>
        <translation>le secret OTP doit comporter de 32 à 64 chiffres hexadécimaux, en nombre pair&#xa0;; rien n’a été envoyé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the key&apos;s OTP application refused the secret</source>
        <translation>l’application OTP de la clé a refusé le secret</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OTP secret written.</source>
        <translation>Secret OTP écrit.</translation>
    </message>
    <message>
        <location filename="../cli/FidoAccess.cpp" line="+59"/>
        <source>no permission to open the key&apos;s FIDO2 device %1: install the udev rule (see the README)</source>
        <translation>pas le droit d’ouvrir le périphérique FIDO2 %1 de la clé&#xa0;: installez la règle udev (voir le README)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no FIDO2 key found: plug in a key</source>
        <translation>aucune clé FIDO2 trouvée&#xa0;: branchez une clé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no FIDO2 key at %1 (found: %2)</source>
        <translation>aucune clé FIDO2 à %1 (trouvées&#xa0;: %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 FIDO2 keys are connected (%2): choose one with --device</source>
        <translation>%1 clés FIDO2 sont branchées (%2)&#xa0;: choisissez-en une avec --device</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the key&apos;s FIDO2 device %1 cannot be opened: %2</source>
        <translation>le périphérique FIDO2 %1 de la clé ne peut pas être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the %1 must be at least 4 characters; nothing was sent</source>
        <translation>%1&#xa0;: au moins 4 caractères requis&#xa0;; rien n’a été envoyé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the %1 must be at most 63 bytes in UTF-8 (a digit takes 1, an accented letter 2 or more); nothing was sent</source>
        <translation>%1&#xa0;: 63 octets au plus en UTF-8 (un chiffre en prend 1, une lettre accentuée 2 ou plus)&#xa0;; rien n’a été envoyé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the %1 is not UTF-8 text (is the terminal set to UTF-8?); nothing was sent</source>
        <translation>%1&#xa0;: ce n’est pas du texte UTF-8 (le terminal est-il réglé sur UTF-8&#xa0;?)&#xa0;; rien n’a été envoyé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>wrong FIDO2 PIN; %1</source>
        <translation>PIN FIDO2 incorrect&#xa0;; %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong FIDO2 PIN</source>
        <translation>PIN FIDO2 incorrect</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the FIDO2 PIN is blocked; only a reset makes the key usable again</source>
        <translation>le PIN FIDO2 est bloqué&#xa0;; seule une réinitialisation rend la clé à nouveau utilisable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>too many wrong FIDO2 PINs in a row: unplug the key and plug it in again</source>
        <translation>trop de PIN FIDO2 incorrects d’affilée&#xa0;: débranchez la clé et rebranchez-la</translation>
    </message>
    <message>
        <location filename="../cli/FidoCommands.cpp" line="+33"/>
        <source>the key refused the new FIDO2 PIN: it must differ from the current one and have at least %1 characters</source>
        <translation>la clé a refusé le nouveau PIN FIDO2&#xa0;: il doit différer de l’actuel et compter au moins %1 caractères</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the key refused the new FIDO2 PIN: this key asks for at least %1 characters</source>
        <translation>la clé a refusé le nouveau PIN FIDO2&#xa0;: cette clé exige au moins %1 caractères</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the key refused the new FIDO2 PIN (too short or too simple)</source>
        <translation>la clé a refusé le nouveau PIN FIDO2 (trop court ou trop simple)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the FIDO2 PIN was not changed: %1</source>
        <translation>le PIN FIDO2 n’a pas été modifié&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../cli/ReadCommands.cpp" line="+0"/>
        <source>PIN tries left</source>
        <translation>Essais PIN restants</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+3"/>
        <location line="+17"/>
        <location line="+2"/>
        <source>new FIDO2 PIN</source>
        <translation>nouveau PIN FIDO2</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>a FIDO2 PIN is already set: change it with fido2 change-pin</source>
        <translation>un PIN FIDO2 est déjà défini&#xa0;: modifiez-le avec fido2 change-pin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FIDO2 PIN set.</source>
        <translation>PIN FIDO2 défini.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+3"/>
        <source>current FIDO2 PIN</source>
        <translation>PIN FIDO2 actuel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no FIDO2 PIN is set yet: set one with fido2 set-pin</source>
        <translation>aucun PIN FIDO2 n’est encore défini&#xa0;: définissez-en un avec fido2 set-pin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FIDO2 PIN changed.</source>
        <translation>PIN FIDO2 modifié.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the key was plugged in more than 10 seconds ago, and it takes a reset only within 10 seconds of being plugged in: remove it, insert it again and run the reset at once; nothing was sent</source>
        <translation>la clé a été branchée il y a plus de 10 secondes, et elle n’accepte une réinitialisation que dans les 10 secondes qui suivent son branchement&#xa0;: retirez-la, rebranchez-la et lancez aussitôt la réinitialisation&#xa0;; rien n’a été envoyé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reset the FIDO2 authenticator? Its PIN and every passkey on it are erased for good.</source>
        <translation>Réinitialiser l’authentificateur FIDO2&#xa0;? Son PIN et toutes ses clés d’accès seront définitivement effacés.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>resetting the FIDO2 authenticator</source>
        <translation>la réinitialisation de l’authentificateur FIDO2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Touch your key</source>
        <translation>Touchez votre clé</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cancelled at the key; nothing was reset</source>
        <translation>annulé sur la clé&#xa0;; rien n’a été réinitialisé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the key takes a reset only within 10 seconds of being plugged in: remove it, insert it again and run the reset at once; nothing was reset</source>
        <translation>la clé n’accepte une réinitialisation que dans les 10 secondes qui suivent son branchement&#xa0;: retirez-la, rebranchez-la et lancez aussitôt la réinitialisation&#xa0;; rien n’a été réinitialisé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no touch within 30 seconds; nothing was reset</source>
        <translation>aucun toucher en 30 secondes&#xa0;; rien n’a été réinitialisé</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>FIDO2 authenticator reset.</source>
        <translation>Authentificateur FIDO2 réinitialisé.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the FIDO2 authenticator was not reset: %1</source>
        <translation>l’authentificateur FIDO2 n’a pas été réinitialisé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../cli/FidoConfigCommands.cpp" line="+22"/>
        <source>the key did not describe itself: %1</source>
        <translation>la clé n’a pas fourni sa description&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>this key cannot list or delete passkeys (no credential management)</source>
        <translation>cette clé ne peut ni lister ni supprimer de clés d’accès (pas de gestion des identifiants)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no FIDO2 PIN is set, so no passkey can be listed: set one with fido2 set-pin</source>
        <translation>aucun PIN FIDO2 n’est défini, aucune clé d’accès ne peut donc être listée&#xa0;: définissez-en un avec fido2 set-pin</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>No passkeys on this key.</source>
        <translation>Aucune clé d’accès sur cette clé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>  (protection: %1)</source>
        <translation>  (protection&#xa0;: %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Room for %1 more.</source>
        <translation>Place pour encore %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1&apos; is no credential id: give it in hexadecimal as fido2 passkeys lists it</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un identifiant de clé d’accès&#xa0;: donnez-le en hexadécimal, tel que fido2 passkeys l’affiche</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no passkey with id %1 on this key; nothing was deleted</source>
        <translation>aucune clé d’accès d’identifiant %1 sur cette clé&#xa0;; rien n’a été supprimé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete the passkey of %1 for %2? It cannot be undone.</source>
        <translation>Supprimer la clé d’accès de %1 pour %2&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>deleting a passkey</source>
        <translation>la suppression d’une clé d’accès</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the passkey was not deleted: %1</source>
        <translation>la clé d’accès n’a pas été supprimée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passkey of %1 for %2 deleted.</source>
        <translation>Clé d’accès de %1 pour %2 supprimée.</translation>
    </message>
    <message>
        <location filename="../cli/FidoConfigCommands.cpp" line="+17"/>
        <source>the FIDO2 PIN must be changed before the key is used: change it with fido2 change-pin; nothing was changed</source>
        <translation>le PIN FIDO2 doit être modifié avant d’utiliser la clé&#xa0;: modifiez-le avec fido2 change-pin&#xa0;; rien n’a été modifié</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the key asks for a FIDO2 PIN for every change: set one with fido2 set-pin</source>
        <translation>la clé exige un PIN FIDO2 pour chaque modification&#xa0;: définissez-en un avec fido2 set-pin</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+94"/>
        <source>no FIDO2 PIN is set, so none can be changed: set one with fido2 set-pin</source>
        <translation>aucun PIN FIDO2 n’est défini, il ne peut donc pas être modifié&#xa0;: définissez-en un avec fido2 set-pin</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>this key does not offer this setting</source>
        <translation>cette clé ne propose pas ce réglage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the setting was not changed: %1</source>
        <translation>le réglage n’a pas été modifié&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Minimum PIN length</source>
        <translation>Longueur minimale du PIN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PIN change required</source>
        <translation>Changement de PIN exigé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Always require PIN</source>
        <translation>Toujours exiger le PIN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Can be changed</source>
        <translation>Modifiable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not reported</source>
        <translation>non indiquée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not supported</source>
        <translation>non pris en charge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>nothing (a key older than CTAP 2.1)</source>
        <translation>rien (clé antérieure à CTAP 2.1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the minimum PIN length must be a number from 4 to 63, not &apos;%1&apos;</source>
        <translation>la longueur minimale du PIN doit être un nombre de 4 à 63, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>this key does not let the minimum PIN length be changed</source>
        <translation>cette clé ne permet pas de modifier la longueur minimale du PIN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the minimum PIN length can only be raised: it is %1 now; nothing was sent</source>
        <translation>la longueur minimale du PIN ne peut qu’augmenter&#xa0;: elle est de %1 actuellement&#xa0;; rien n’a été envoyé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Minimum PIN length set to %1.</source>
        <translation>Longueur minimale du PIN fixée à %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The FIDO2 PIN must now be changed before the key is used (fido2 change-pin).</source>
        <translation>Le PIN FIDO2 doit maintenant être modifié avant d’utiliser la clé (fido2 change-pin).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>this key cannot ask for a new PIN</source>
        <translation>cette clé ne peut pas exiger un nouveau PIN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Force a PIN change? The key then takes nothing with its PIN until its holder has set a new one.</source>
        <translation>Imposer un changement de PIN&#xa0;? La clé n’accepte alors plus rien avec son PIN tant que son titulaire n’en a pas défini un nouveau.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>forcing a PIN change</source>
        <translation>l’obligation de changer de PIN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The FIDO2 PIN must be changed before the key is used again.</source>
        <translation>Le PIN FIDO2 doit être modifié avant que la clé soit à nouveau utilisée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>always-uv takes on or off, not &apos;%1&apos;</source>
        <translation>always-uv attend on ou off, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>this key cannot be set to always require the PIN</source>
        <translation>cette clé ne peut pas être réglée pour toujours exiger le PIN</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Always require PIN: on. Every sign-in now needs the FIDO2 PIN.</source>
        <translation>Toujours exiger le PIN&#xa0;: activé. Chaque connexion demande désormais le PIN FIDO2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Always require PIN: off.</source>
        <translation>Toujours exiger le PIN&#xa0;: désactivé.</translation>
    </message>
    <message>
        <location filename="../cli/Interaction.cpp" line="+26"/>
        <source>no %1 given</source>
        <translation>%1&#xa0;: aucune saisie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Repeat %1: </source>
        <translation>%1 (à nouveau)&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the two entries of the %1 differ; nothing was changed</source>
        <translation>%1&#xa0;: les deux saisies diffèrent&#xa0;; rien n’a été modifié</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>standard input ended before the %1</source>
        <translation>l’entrée standard s’est terminée avant «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 is needed and standard input is not a terminal: give --stdin to read it from there</source>
        <translation>%1&#xa0;: valeur requise, mais l’entrée standard n’est pas un terminal&#xa0;: donnez --stdin pour la lire depuis celle-ci</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 is too long</source>
        <translation>%1&#xa0;: valeur trop longue</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 needs a confirmation: run it on a terminal or give --force</source>
        <translation>%1 demande une confirmation&#xa0;: lancez la commande dans un terminal ou donnez --force</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cancelled; nothing was changed</source>
        <translation>annulé&#xa0;; rien n’a été modifié</translation>
    </message>
    <message>
        <location filename="../cli/KeyAccess.cpp" line="+14"/>
        <source>the key stopped answering: %1</source>
        <translation>la clé ne répond plus&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the smart-card service (pcscd) is not running; start it, e.g. sudo systemctl start pcscd.socket</source>
        <translation>le service de cartes à puce (pcscd) n’est pas lancé&#xa0;; démarrez-le, par ex. sudo systemctl start pcscd.socket</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the smart-card service cannot be used: %1</source>
        <translation>le service de cartes à puce est inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the smart-card readers cannot be listed: %1</source>
        <translation>les lecteurs de cartes à puce ne peuvent pas être listés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+56"/>
        <location filename="../cli/ReadCommands.cpp" line="-113"/>
        <source>(unreadable)</source>
        <translation>(illisible)</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>no key found: plug in a key</source>
        <translation>aucune clé trouvée&#xa0;: branchez une clé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no key with serial %1 (connected: %2)</source>
        <translation>aucune clé de numéro de série %1 (branchées&#xa0;: %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 keys are connected (%2): choose one with --serial</source>
        <translation>%1 clés sont branchées (%2)&#xa0;: choisissez-en une avec --serial</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the key&apos;s PIV application did not answer</source>
        <translation>l’application PIV de la clé n’a pas répondu</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>not told by the key (its answer was too short)</source>
        <translation>non communiqué par la clé (sa réponse était trop courte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not told by the key (it answered %1)</source>
        <translation>non communiqué par la clé (elle a répondu %1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the key in the reader is not the key chosen (serial %1): another key was put in its place; nothing was changed</source>
        <translation>la clé dans le lecteur n’est pas la clé choisie (numéro de série %1)&#xa0;: une autre clé a été mise à sa place&#xa0;; rien n’a été modifié</translation>
    </message>
    <message>
        <location filename="../cli/KeyCommands.cpp" line="-60"/>
        <source>the PIN is blocked: unblock it with the PUK (piv unblock-pin); nothing was changed</source>
        <translation>le PIN est bloqué&#xa0;: débloquez-le avec le PUK (piv unblock-pin)&#xa0;; rien n’a été modifié</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong PIN, %1; nothing was changed</source>
        <translation>PIN incorrect, %1&#xa0;; rien n’a été modifié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong PIN; nothing was changed</source>
        <translation>PIN incorrect&#xa0;; rien n’a été modifié</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This certificate does not belong to the key in slot %1: the key could not be used with it</source>
        <translation>Ce certificat n’appartient pas à la clé de l’emplacement %1&#xa0;: la clé ne pourrait pas être utilisée avec lui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give --force to import it anyway; nothing was sent</source>
        <translation>donnez --force pour l’importer quand même&#xa0;; rien n’a été envoyé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--on-computer makes RSA-2048 keys only</source>
        <translation>--on-computer ne crée que des clés RSA-2048</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unknown algorithm &apos;%1&apos;: use rsa2048, p256 or p384</source>
        <translation>algorithme inconnu «&#xa0;%1&#xa0;»&#xa0;: utilisez rsa2048, p256 ou p384</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Generating an %1 key pair on the key in slot %2</source>
        <translation>Génération d’une paire de clés %1 sur la clé, dans l’emplacement %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>slot %1 may now hold a new key that its certificate no longer fits: generate again to mend it</source>
        <translation>l’emplacement %1 contient peut-être maintenant une nouvelle clé à laquelle son certificat ne correspond plus&#xa0;: relancez la génération pour y remédier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the new key&apos;s certificate could not be made or written; %1</source>
        <translation>le certificat de la nouvelle clé n’a pas pu être créé ou écrit&#xa0;; %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>this key cannot make key pairs itself; nothing was changed. Give --on-computer to make an RSA-2048 key on this computer and import it</source>
        <translation>cette clé ne sait pas créer elle-même de paires de clés&#xa0;; rien n’a été modifié. Donnez --on-computer pour créer une clé RSA-2048 sur cet ordinateur et l’importer</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+53"/>
        <source>the PIN has at most 8 characters; nothing was sent</source>
        <translation>le PIN compte au plus 8 caractères&#xa0;; rien n’a été envoyé</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>the key refused the generation; nothing was changed</source>
        <translation>la clé a refusé la génération&#xa0;; rien n’a été modifié</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New %1 key pair made on the key, and a self-signed certificate, in slot %2%3.</source>
        <translation>Nouvelle paire de clés %1 créée sur la clé, avec un certificat autosigné, dans l’emplacement %2%3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>piv request needs --subject &quot;CN=name,...&quot;</source>
        <translation>piv request exige --subject &quot;CN=nom,...&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--subject: %1</source>
        <translation>--subject&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--san: %1</source>
        <translation>--san&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Nothing was sent.</source>
        <translation>%1 Rien n’a été envoyé.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Signing the request with the key in slot %1</source>
        <translation>Signature de la demande avec la clé de l’emplacement %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+31"/>
        <source>slot %1 holds no certificate to take its public key from: Generate a key first</source>
        <translation>l’emplacement %1 ne contient aucun certificat d’où tirer sa clé publique&#xa0;: générez d’abord une clé</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+34"/>
        <source>the certificate in slot %1 holds a key other than RSA 2048, ECC P-256 or ECC P-384</source>
        <translation>le certificat de l’emplacement %1 contient une clé autre que RSA 2048, ECC P-256 ou ECC P-384</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>the key in slot %1 does not belong to the slot&apos;s certificate; no request was written</source>
        <translation>la clé de l’emplacement %1 n’appartient pas au certificat de l’emplacement&#xa0;; aucune demande n’a été écrite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the key would not sign with slot %1; no request was written</source>
        <translation>la clé a refusé de signer avec l’emplacement %1&#xa0;; aucune demande n’a été écrite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Certificate request for the key in slot %1 written to %2.</source>
        <translation>Demande de certificat pour la clé de l’emplacement %1 écrite dans %2.</translation>
    </message>
    <message>
        <location filename="../piv/PivSlots.h" line="+67"/>
        <source>PIV Authentication</source>
        <translation>Authentification PIV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Authentication</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Digital Signature</source>
        <translation>Signature numérique</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Key Management</source>
        <translation>Gestion des clés</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Card Authentication</source>
        <translation>Authentification carte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Retired Key Management 1</source>
        <translation>Gestion des clés retirée 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 2</source>
        <translation>Gestion des clés retirée 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 3</source>
        <translation>Gestion des clés retirée 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 4</source>
        <translation>Gestion des clés retirée 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 5</source>
        <translation>Gestion des clés retirée 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 6</source>
        <translation>Gestion des clés retirée 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 7</source>
        <translation>Gestion des clés retirée 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 8</source>
        <translation>Gestion des clés retirée 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 9</source>
        <translation>Gestion des clés retirée 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 10</source>
        <translation>Gestion des clés retirée 10</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 11</source>
        <translation>Gestion des clés retirée 11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 12</source>
        <translation>Gestion des clés retirée 12</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 13</source>
        <translation>Gestion des clés retirée 13</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 14</source>
        <translation>Gestion des clés retirée 14</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 15</source>
        <translation>Gestion des clés retirée 15</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 16</source>
        <translation>Gestion des clés retirée 16</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 17</source>
        <translation>Gestion des clés retirée 17</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 18</source>
        <translation>Gestion des clés retirée 18</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 19</source>
        <translation>Gestion des clés retirée 19</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retired Key Management 20</source>
        <translation>Gestion des clés retirée 20</translation>
    </message>
    <message>
        <location filename="../cli/ReadCommands.cpp" line="-35"/>
        <source>not told by the key</source>
        <translation>non communiqué par la clé</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>No key connected.</source>
        <translation>Aucune clé branchée.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reader</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none answers</source>
        <translation>aucune ne répond</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Slot %1 (%2)</source>
        <translation>Emplacement %1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, expires %2</source>
        <translation>%1, expire le %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>certificate present but not readable</source>
        <translation>certificat présent mais illisible</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>PUK tries left</source>
        <translation>Essais PUK restants</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>0, blocked: unblock it with piv unblock-pin</source>
        <translation>0, bloqué&#xa0;: débloquez-le avec piv unblock-pin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0, blocked</source>
        <translation>0, bloqué</translation>
    </message>
    <message>
        <location filename="../app/PivSlotModel.cpp" line="+27"/>
        <source>%1 (Slot %2)</source>
        <translation>%1 (emplacement %2)</translation>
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
        <translation>Accueil/OTP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secret Key (hex)</source>
        <translation>Secret (hex)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OTP secret key</source>
        <translation>Clé secrète OTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32 to 64 hexadecimal characters</source>
        <translation>32 à 64 caractères hexadécimaux</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OTP Secret Key</source>
        <translation>Clé secrète OTP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show Secret Key</source>
        <translation>Afficher la clé secrète</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Secret Key input should have even
number of characters</source>
        <translation>La clé secrète doit compter un nombre
pair de caractères</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Secret Key should be at least 16 bytes
(32 characters)</source>
        <translation>La clé secrète doit compter au moins 16 octets
(32 caractères)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error updating key on token</source>
        <translation>Erreur lors de la mise à jour de la clé secrète</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Key updated on token</source>
        <translation>Clé secrète mise à jour sur la clé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Secret Key should be at most 32 bytes
(64 characters)</source>
        <translation>La clé secrète doit compter au plus 32 octets
(64 caractères)</translation>
    </message>
</context>
<context>
    <name>PinBlockedNotice</name>
    <message>
        <location filename="../qml/PinBlockedNotice.qml" line="+7"/>
        <source>PIN blocked: unblock it with the PUK</source>
        <translation>PIN bloqué&#xa0;: débloquez-le avec le PUK</translation>
    </message>
</context>
<context>
    <name>Piv</name>
    <message numerus="yes">
        <location filename="../qml/Piv.qml" line="+21"/>
        <source>%n certificate(s) loaded</source>
        <translation>
            <numerusform>%n certificat chargé</numerusform>
            <numerusform>%n certificats chargés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PivCertDetailsForm.ui</name>
    <message>
        <location filename="../qml/PivCertDetailsForm.ui.qml" line="+80"/>
        <source>Certificate Details</source>
        <translation>Détails du certificat</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Home/PIV/Certificates/Details</source>
        <translation>Accueil/PIV/Certificats/Détails</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Subject</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issuer</source>
        <translation>Émetteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid from</source>
        <translation>Début de validité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid to</source>
        <translation>Fin de validité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key usage</source>
        <translation>Usage de la clé</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>made: unknown</source>
        <translation>origine inconnue</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(not given)</source>
        <translation>(non indiqué)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
</context>
<context>
    <name>PivCertQuestion</name>
    <message>
        <location filename="../qml/PivCertQuestion.qml" line="+41"/>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PivCertRequestDialog</name>
    <message>
        <location filename="../qml/PivCertRequestDialog.qml" line="+89"/>
        <source>Common name</source>
        <translation>Nom commun</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>required</source>
        <translation>obligatoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>two letters</source>
        <translation>deux lettres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PIV PIN</source>
        <translation>PIN PIV</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Other names (optional, separated by commas)</source>
        <translation>Autres noms (facultatif, séparés par des virgules)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>E-mail names</source>
        <translation>Noms e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS names</source>
        <translation>Noms DNS</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <source>Make request</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>PivCertSlotForm.ui</name>
    <message>
        <location filename="../qml/PivCertSlotForm.ui.qml" line="+67"/>
        <source>No certificate loaded</source>
        <translation>Aucun certificat chargé</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <source>Copy SSH key</source>
        <translation>Copier clé SSH</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Certificate request…</source>
        <translation>Demande de certificat…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Certificate request</source>
        <translation>Demande de certificat</translation>
    </message>
</context>
<context>
    <name>PivCertSlotPage</name>
    <message>
        <location filename="../qml/PivCertSlotPage.qml" line="+84"/>
        <source>Subject:    %1</source>
        <translation>Sujet&#xa0;:           %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issuer:       %1</source>
        <translation>Émetteur&#xa0;:   %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expiry:      %1</source>
        <translation>Expiration&#xa0;:  %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No certificate loaded</source>
        <translation>Aucun certificat chargé</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Key and certificate may differ: generate again</source>
        <translation>Clé et certificat peuvent différer&#xa0;: régénérez</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Certificate present but not readable</source>
        <translation>Certificat présent mais illisible</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Making a new key pair in %1 broke off:
the slot may hold a new key its certificate no longer fits.
Generate again to mend it.</source>
        <translation>La création d’une nouvelle paire de clés dans %1 a été interrompue&#xa0;:
l’emplacement contient peut-être une nouvelle clé à laquelle son certificat ne correspond plus.
Relancez la génération pour y remédier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>slot %1 (%2)</source>
        <translation>l’emplacement %1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the certificate &quot;%1&quot;</source>
        <translation>le certificat «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the certificate present in the slot</source>
        <translation>le certificat présent dans l’emplacement</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete the certificate in %1?</source>
        <translation>Effacer le certificat de %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generate a new key pair and certificate in %1?</source>
        <translation>Générer une nouvelle paire de clés et un certificat dans %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate a new key pair and certificate in %1?
This replaces %2 and its key.</source>
        <translation>Générer une nouvelle paire de clés et un certificat dans %1&#xa0;?
Cela remplace %2 et sa clé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import the certificate &quot;%1&quot; into %2?</source>
        <translation>Importer le certificat «&#xa0;%1&#xa0;» dans %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import the certificate &quot;%1&quot; into %2?
This replaces %3.</source>
        <translation>Importer le certificat «&#xa0;%1&#xa0;» dans %2&#xa0;?
Cela remplace %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This certificate does not belong to the key in slot %1: the key could not be used with it</source>
        <translation>Ce certificat n’appartient pas à la clé de l’emplacement %1&#xa0;: la clé ne pourrait pas être utilisée avec lui</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error writing certificate request file
%1 is a symbolic link of another user in a folder everyone may write to: it is not followed.</source>
        <translation>Erreur d’écriture du fichier de demande de certificat
%1 est un lien symbolique d’un autre utilisateur dans un dossier où tout le monde peut écrire&#xa0;: il n’est pas suivi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error writing certificate file
%1 is a symbolic link of another user in a folder everyone may write to: it is not followed.</source>
        <translation>Erreur d’écriture du fichier de certificat
%1 est un lien symbolique d’un autre utilisateur dans un dossier où tout le monde peut écrire&#xa0;: il n’est pas suivi.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save the certificate request for the key in %1?
This replaces the file %2.</source>
        <translation>Enregistrer la demande de certificat pour la clé de %1&#xa0;?
Cela remplace le fichier %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export the certificate of %1?
This replaces the file %2.</source>
        <translation>Exporter le certificat de %1&#xa0;?
Cela remplace le fichier %2.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Default Key</source>
        <translation>Clé par défaut</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PIV Management Key</source>
        <translation>Clé de gestion PIV</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>PIN blocked: unblock it with the PUK</source>
        <translation>PIN bloqué&#xa0;: débloquez-le avec le PUK</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Wrong PIN, %n retries left</source>
        <translation>
            <numerusform>PIN incorrect, %n essai restant</numerusform>
            <numerusform>PIN incorrect, %n essais restants</numerusform>
        </translation>
    </message>
    <message>
        <location line="+55"/>
        <location line="+63"/>
        <location line="+38"/>
        <location line="+26"/>
        <source>PIV PIN has to be 6 to 8 characters</source>
        <translation>Le PIN PIV doit compter 6 à 8 caractères</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Generating key pair and certificate</source>
        <translation>Génération de la paire de clés et du certificat</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No certificate in this slot to take its key from:
Generate a key first</source>
        <translation>Aucun certificat dans cet emplacement d’où tirer sa clé&#xa0;:
générez d’abord une clé</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Certificate request for the key in %1</source>
        <translation>Demande de certificat pour la clé de %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Signing the certificate request on the key</source>
        <translation>Signature de la demande de certificat sur la clé</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <source>Error signing the certificate request on token</source>
        <translation>Erreur lors de la signature de la demande de certificat sur la clé</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The key in this slot is of a kind requests are not made for</source>
        <translation>La clé de cet emplacement est d’un type pour lequel aucune demande n’est créée</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Certificate request saved</source>
        <translation>Demande de certificat enregistrée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error writing certificate request file</source>
        <translation>Erreur d’écriture du fichier de demande de certificat</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SSH key copied to the clipboard</source>
        <translation>Clé SSH copiée dans le presse-papiers</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The key in this slot has no SSH form</source>
        <translation>La clé de cet emplacement n’a pas de forme SSH</translation>
    </message>
</context>
<context>
    <name>PivCertificatesForm.ui</name>
    <message>
        <location filename="../qml/PivCertificatesForm.ui.qml" line="+34"/>
        <source>Certificates</source>
        <translation>Certificats</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Home/PIV/Certificates</source>
        <translation>Accueil/PIV/Certificats</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Retired keys…</source>
        <translation>Clés retirées…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Retired keys</source>
        <translation>Clés retirées</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
</context>
<context>
    <name>PivConfigurePin</name>
    <message numerus="yes">
        <location filename="../qml/PivConfigurePin.qml" line="+18"/>
        <source>%n retries left</source>
        <translation>
            <numerusform>%n essai restant</numerusform>
            <numerusform>%n essais restants</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 retries left</source>
        <translation>0 essai restant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retries could not be read</source>
        <translation>Essais restants illisibles</translation>
    </message>
</context>
<context>
    <name>PivConfigurePinForm.ui</name>
    <message>
        <location filename="../qml/PivConfigurePinForm.ui.qml" line="+34"/>
        <source>Configure PINs</source>
        <translation>Gérer les PIN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Home/PIV/Configure PINs</source>
        <translation>Accueil/PIV/Gérer les PIN</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Change PIN</source>
        <translation>Modifier le PIN</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>PUK</source>
        <translation>PUK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>PIN Unlock Key</source>
        <translation>Clé de déblocage du PIN</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Change PUK</source>
        <translation>Modifier le PUK</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Management Key</source>
        <translation>Clé de gestion</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Change Management Key</source>
        <translation>Modifier la clé de gestion</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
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
        <translation>Accueil/PIV</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>PIN Management</source>
        <translation>Gestion des PIN</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>PIN, PUK</source>
        <translation>PIN, PUK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Configure PINs</source>
        <translation>Gérer les PIN</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Certificates</source>
        <translation>Certificats</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No certificates loaded</source>
        <translation>Aucun certificat chargé</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Configure Certificates</source>
        <translation>Gérer les certificats</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
</context>
<context>
    <name>PivManagementKey</name>
    <message>
        <location filename="../qml/PivManagementKey.qml" line="+55"/>
        <source>Default Admin Key</source>
        <translation>Clé de gestion par défaut</translation>
    </message>
</context>
<context>
    <name>PivManagementKeyForm.ui</name>
    <message>
        <location filename="../qml/PivManagementKeyForm.ui.qml" line="+41"/>
        <source>Change Management Key</source>
        <translation>Modifier la clé de gestion</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Home/PIV/Configure PINs/Change Management Key</source>
        <translation>Accueil/PIV/Gérer les PIN/Modifier la clé de gestion</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Current Key</source>
        <translation>Clé actuelle</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>New Key (hex)</source>
        <translation>Nouvelle clé (hex)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Current management key</source>
        <translation>Clé de gestion actuelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>48 hexadecimal characters</source>
        <translation>48 caractères hexadécimaux</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Use the default management key</source>
        <translation>Utiliser la clé de gestion par défaut</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>New management key</source>
        <translation>Nouvelle clé de gestion</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This is now the key&apos;s management key. Copy it and store it in a safe place:
it is needed to change the key&apos;s certificates.</source>
        <translation>Voici désormais la clé de gestion de la clé. Copiez-la et conservez-la
en lieu sûr&#xa0;: elle sert à modifier les certificats de la clé.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Change Key</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error Key is short
Management Key has to be at least 48 hex digits</source>
        <translation>Erreur&#xa0;: clé trop courte
La clé de gestion doit compter au moins 48 chiffres hexa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Management key changed successfully</source>
        <translation>Clé de gestion modifiée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Management key change failed</source>
        <translation>Échec de la modification de la clé de gestion</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Be sure to save generated key before
clicking &quot;Change Key&quot; button</source>
        <translation>Enregistrez bien la clé générée avant
de cliquer sur le bouton «&#xa0;Modifier&#xa0;»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error Key is long
Management Key has to be at most 48 hex digits</source>
        <translation>Erreur&#xa0;: clé trop longue
La clé de gestion doit compter au plus 48 chiffres hexa</translation>
    </message>
</context>
<context>
    <name>PivPinChange</name>
    <message>
        <location filename="../qml/PivPinChange.qml" line="+71"/>
        <source>Default PIN</source>
        <translation>PIN par défaut</translation>
    </message>
</context>
<context>
    <name>PivPinChangeForm.ui</name>
    <message>
        <location filename="../qml/PivPinChangeForm.ui.qml" line="+40"/>
        <location line="+112"/>
        <source>Change PIN</source>
        <translation>Modifier le PIN</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>Home/PIV/Configure PINs/PIN</source>
        <translation>Accueil/PIV/Gérer les PIN/PIN</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+35"/>
        <source>Current PIN</source>
        <translation>PIN actuel</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+46"/>
        <source>New PIN</source>
        <translation>Nouveau PIN</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+46"/>
        <source>Confirm new PIN</source>
        <translation>Confirmer le PIN</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+24"/>
        <source>6 to 8 digits</source>
        <translation>6 à 8 chiffres</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Use the default PIN</source>
        <translation>Utiliser le PIN par défaut</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error new PIN is short
PIV PIN has to be at least 6 digits</source>
        <translation>Erreur&#xa0;: nouveau PIN trop court
Le PIN PIV doit compter au moins 6 chiffres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New PINs do not match</source>
        <translation>Les nouveaux PIN ne correspondent pas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PIN changed successfully</source>
        <translation>PIN modifié</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PIN change failed</source>
        <translation>Échec du changement de PIN</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Error PIN is long
PIV PIN has to be at most 8 digits</source>
        <translation>Erreur&#xa0;: PIN trop long
Le PIN PIV doit compter au plus 8 chiffres</translation>
    </message>
</context>
<context>
    <name>PivPinUnblock</name>
    <message>
        <location filename="../qml/PivPinUnblock.qml" line="+61"/>
        <source>Wrong PUK
1 PUK try left</source>
        <translation>PUK incorrect
1 essai PUK restant</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Wrong PUK
%n PUK tries left</source>
        <translation>
            <numerusform>PUK incorrect
%n essai PUK restant</numerusform>
            <numerusform>PUK incorrect
%n essais PUK restants</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Default PUK</source>
        <translation>PUK par défaut</translation>
    </message>
</context>
<context>
    <name>PivPinUnblockForm.ui</name>
    <message>
        <location filename="../qml/PivPinUnblockForm.ui.qml" line="+41"/>
        <location line="+112"/>
        <source>Unblock PIN</source>
        <translation>Débloquer le PIN</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>Home/PIV/Configure PINs/Unblock PIN</source>
        <translation>Accueil/PIV/Gérer les PIN/Débloquer le PIN</translation>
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
        <translation>Nouveau PIN</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+46"/>
        <source>Confirm new PIN</source>
        <translation>Confirmer le PIN</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+24"/>
        <source>6 to 8 digits</source>
        <translation>6 à 8 chiffres</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Use the default PUK</source>
        <translation>Utiliser le PUK par défaut</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error new PIN is short
PIV PIN has to be at least 6 digits</source>
        <translation>Erreur&#xa0;: nouveau PIN trop court
Le PIN PIV doit compter au moins 6 chiffres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error PIN is long
PIV PIN has to be at most 8 digits</source>
        <translation>Erreur&#xa0;: PIN trop long
Le PIN PIV doit compter au plus 8 chiffres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error PUK is long
PIV PUK has to be at most 8 digits</source>
        <translation>Erreur&#xa0;: PUK trop long
Le PUK PIV doit compter au plus 8 chiffres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New PINs do not match</source>
        <translation>Les nouveaux PIN ne correspondent pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN unblocked successfully</source>
        <translation>PIN débloqué</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PUK blocked
The PIV application can no longer be unlocked with it</source>
        <translation>PUK bloqué
Il ne permet plus de débloquer l’application PIV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN unblock failed</source>
        <translation>Échec du déblocage du PIN</translation>
    </message>
</context>
<context>
    <name>PivPukChange</name>
    <message>
        <location filename="../qml/PivPukChange.qml" line="+61"/>
        <source>Default PUK</source>
        <translation>PUK par défaut</translation>
    </message>
</context>
<context>
    <name>PivPukChangeForm.ui</name>
    <message>
        <location filename="../qml/PivPukChangeForm.ui.qml" line="+37"/>
        <location line="+112"/>
        <source>Change PUK</source>
        <translation>Modifier le PUK</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>Home/PIV/Configure PINs/PUK</source>
        <translation>Accueil/PIV/Gérer les PIN/PUK</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+35"/>
        <source>Current PUK</source>
        <translation>PUK actuel</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+46"/>
        <source>New PUK</source>
        <translation>Nouveau PUK</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+46"/>
        <source>Confirm new PUK</source>
        <translation>Confirmer le PUK</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+24"/>
        <source>6 to 8 digits</source>
        <translation>6 à 8 chiffres</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Use the default PUK</source>
        <translation>Utiliser le PUK par défaut</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error new PUK is short
PIV PUK has to be at least 6 digits</source>
        <translation>Erreur&#xa0;: nouveau PUK trop court
Le PUK PIV doit compter au moins 6 chiffres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New PUKs do not match</source>
        <translation>Les nouveaux PUK ne correspondent pas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PUK changed successfully</source>
        <translation>PUK modifié</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PUK change failed</source>
        <translation>Échec du changement de PUK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error PUK is long
PIV PUK has to be at most 8 digits</source>
        <translation>Erreur&#xa0;: PUK trop long
Le PUK PIV doit compter au plus 8 chiffres</translation>
    </message>
</context>
<context>
    <name>PivRetiredKeys</name>
    <message>
        <location filename="../qml/PivRetiredKeys.qml" line="+68"/>
        <source>%1, expires %2</source>
        <translation>%1, expire le %2</translation>
    </message>
</context>
<context>
    <name>PivRetiredKeysForm.ui</name>
    <message>
        <location filename="../qml/PivRetiredKeysForm.ui.qml" line="+29"/>
        <source>Retired keys</source>
        <translation>Clés retirées</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home/PIV/Certificates/Retired keys</source>
        <translation>Accueil/PIV/Certificats/Clés retirées</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No retired key on this key holds a certificate.</source>
        <translation>Aucune clé retirée de cette clé ne porte de certificat.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Add a retired key</source>
        <translation>Ajouter une clé retirée</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
</context>
<context>
    <name>PivRetiredSlot</name>
    <message>
        <location filename="../qml/PivRetiredSlot.qml" line="+28"/>
        <source>Retired keys</source>
        <translation>Clés retirées</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Home/PIV/Certificates/Retired keys</source>
        <translation>Accueil/PIV/Certificats/Clés retirées</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
</context>
<context>
    <name>PivSlotDialogs</name>
    <message>
        <location filename="../qml/PivSlotDialogs.qml" line="+95"/>
        <source>Please enter the management key</source>
        <translation>Saisissez la clé de gestion</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+19"/>
        <source>Management key</source>
        <translation>Clé de gestion</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>48 hexadecimal characters</source>
        <translation>48 caractères hexadécimaux</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PIV Management Key</source>
        <translation>Clé de gestion PIV</translation>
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
        <translation>6 à 8 chiffres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PIV PIN</source>
        <translation>PIN PIV</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Key algorithm</source>
        <translation>Algorithme de la clé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>made on the key: it never leaves it</source>
        <translation>créée sur la clé&#xa0;: elle ne la quitte jamais</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use the default management key</source>
        <translation>Utiliser la clé de gestion par défaut</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>La clé de gestion est trop courte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error reading certificate file</source>
        <translation>Erreur de lecture du fichier de certificat</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error writing certificate file</source>
        <translation>Erreur d’écriture du fichier de certificat</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error importing certificate to token</source>
        <translation>Erreur lors de l’import du certificat sur la clé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error deleting certificate on token</source>
        <translation>Erreur lors de l’effacement du certificat sur la clé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error generating certificate on token</source>
        <translation>Erreur lors de la génération du certificat sur la clé</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Working</source>
        <translation>Traitement en cours</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+102"/>
        <source>Generating key pair and certificate</source>
        <translation>Génération de la paire de clés et du certificat</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>Error generating certificate on token
The slot&apos;s certificate and key no longer match:
generating again repairs it</source>
        <translation>Erreur lors de la génération du certificat sur la clé
Le certificat et la clé de l’emplacement ne correspondent plus&#xa0;:
une nouvelle génération y remédie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This key cannot make keys itself:
make the key on the computer instead?</source>
        <translation>Cette clé ne sait pas créer elle-même de clés&#xa0;:
créer la clé sur l’ordinateur à la place&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make it on the computer</source>
        <translation>La créer sur l’ordinateur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import anyway</source>
        <translation>Importer quand même</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Save the certificate request</source>
        <translation>Enregistrer la demande de certificat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate requests (*.csr)</source>
        <translation>Demandes de certificat (*.csr)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+17"/>
        <location line="+16"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Choose a certificate file</source>
        <translation>Choisir un fichier de certificat</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <source>x509 certificate files (*.crt)</source>
        <translation>Fichiers de certificat X.509 (*.crt)</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Select a certificate file</source>
        <translation>Sélectionner un fichier de certificat</translation>
    </message>
</context>
<context>
    <name>QmlCppBridge</name>
    <message>
        <location filename="../app/QmlCppBridge.cpp" line="+389"/>
        <source>%1: %2</source>
        <extracomment>A certificate slot&apos;s name and how soon its certificate ends</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Put the key back and generate again in that slot to mend it.</source>
        <translation>Rebranchez la clé et relancez la génération dans cet emplacement pour y remédier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate again in that slot to mend it.</source>
        <translation>Relancez la génération dans cet emplacement pour y remédier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Making a new key pair in slot %1 (%2) broke off: that slot may now hold a new key that its certificate no longer fits.
%3</source>
        <translation>La création d’une nouvelle paire de clés dans l’emplacement %1 (%2) a été interrompue&#xa0;: cet emplacement contient peut-être maintenant une nouvelle clé à laquelle son certificat ne correspond plus.
%3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Making a new key pair in slot %1 (%2) of the key %3 broke off: that slot may now hold a new key that its certificate no longer fits.
%4</source>
        <translation>La création d’une nouvelle paire de clés dans l’emplacement %1 (%2) de la clé %3 a été interrompue&#xa0;: cet emplacement contient peut-être maintenant une nouvelle clé à laquelle son certificat ne correspond plus.
%4</translation>
    </message>
</context>
<context>
    <name>TokenHomeForm.ui</name>
    <message>
        <location filename="../qml/TokenHomeForm.ui.qml" line="+138"/>
        <source>Needs attention: %1</source>
        <translation>À traiter&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n things need attention: see Key Health</source>
        <translation>
            <numerusform>%n point à traiter&#xa0;: voir État de la clé</numerusform>
            <numerusform>%n points à traiter&#xa0;: voir État de la clé</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Why is my key not found?</source>
        <translation>Clé introuvable&#xa0;: pourquoi&#xa0;?</translation>
    </message>
</context>
<context>
    <name>UnblockPinButton</name>
    <message>
        <location filename="../qml/UnblockPinButton.qml" line="+9"/>
        <source>Unblock PIN</source>
        <translation>Débloquer</translation>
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
        <translation>N°&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-261"/>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Key Health</source>
        <translation>État de la clé</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Le gestionnaire ne prend en charge qu’une clé Ombrel à la fois
Débranchez toutes les clés et n’en branchez qu’une</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This is not the key you chose: nothing was changed</source>
        <translation>Ce n’est pas la clé choisie&#xa0;: rien n’a été modifié</translation>
    </message>
    <message>
        <location line="+96"/>
        <location filename="../qml/TokenHomeForm.ui.qml" line="-1"/>
        <source>Serial Number:</source>
        <translation>Numéro de série&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
</context>
</TS>

// What the current user may do, per topic and right letter, and the program's administrator
// password with which a refused action can still go on; also the list of approved users.
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QVariant>

namespace korv {

// The rights of the current user for one topic; values as stored: true, false or empty.
struct TUserRights {
    QString Thema;
    QVariant Sehen;
    QVariant NeuAnlegen;
    QVariant Aendern;
    QVariant Buchen;
    QVariant Loeschen;
};

// The current user's rights, their unknown state and the administrator password's stored form
// are Programm().Rechte.

// The topic of a rights row that holds for every topic.
inline const QString AlleBereiche = QStringLiteral("Alle Bereiche");

// Keys of the global settings used here.
inline const QString SchluesselAdminPasswort = QStringLiteral("Basis_AdminPasswort");
inline const QString SchluesselAdminPasswortGezeigt = QStringLiteral("Basis_AdminPasswortGezeigt");
inline const QString SchluesselUserGenehmigt = QStringLiteral("Basis_UserGenehmigt");

// The two built-in administrator passwords: the default when "Basis_AdminPasswort" is missing or
// blank, and the second one always accepted. They are settings with these defaults; a setting
// may hold the plain value or its hash.
enum class EingebautesPasswort { Standard, Zweites };
inline const QString SchluesselAdminPasswortStandard = QStringLiteral("Basis_AdminPasswortStandard");
inline const QString SchluesselAdminPasswortZweites = QStringLiteral("Basis_AdminPasswortZweites");
inline const QString StandardAdminPasswort = QStringLiteral("qW_71");
inline const QString ZweitesAdminPasswort = QStringLiteral("pL_58_pL");
QString EingebautesPasswortLesen(EingebautesPasswort art);

// True when "Basis_UserGenehmigt" is missing or one of its lines is the current user (case-free).
// A setting that cannot be read refuses, with its message.
bool BenutzerGenehmigt();

// True when the user is "admin" (trimmed, case-free) and the password is the administrator
// password or the second built-in one (exact). Shows "Das Passwort ist leider falsch." otherwise.
// A stored value of the old scrambled form that matches is replaced by its hash.
bool AdminPasswortPruefen(const QString& passwort, const QString& user);

// Whether the entries of UserRightsListe for the topic forbid the right; found tells whether any
// entry had a value for it. The last entry with a value decides.
bool RechtVerboten(const QString& thema, QChar recht, bool& gefunden);

// Whether the action guarded by the topic and the right letter (s, n, a, b, l) may go on. A
// refused right asks, unless silent, for the administrator password. An error refuses, and so do
// rights that could not be read.
bool Benutzerrechte_OK(const QString& thema, QChar recht, bool stumm);

// The stored form of a password: a salted hash (never the password itself).
QString PasswortHashBilden(const QString& passwort);
// Whether the typed password fits a stored value that is a hash or a plain value.
bool PasswortPasst(const QString& passwort, const QString& gespeichert);
// Whether a stored value is a hash made by PasswortHashBilden.
bool IstPasswortHash(const QString& gespeichert);

} // namespace korv

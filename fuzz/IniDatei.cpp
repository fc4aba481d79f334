// The settings file: any bytes load; a key set by the program reads back the value it was given,
// before and after the file is saved and loaded again.
#include "fuzz/FuzzZiele.h"

#include "platform/os/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace korv::fuzz {

namespace {

// Names the program itself uses for sections and keys: no line break, no "=", "[" or "]", not
// starting with a comment mark, something left after trimming.
bool NameWieImProgramm(const QString& s)
{
    const QString t = s.trimmed();
    return !t.isEmpty() && !t.startsWith(u';') && !t.startsWith(u'#') && !s.contains(u'\n') && !s.contains(u'\r')
           && !s.contains(u'=') && !s.contains(u'[') && !s.contains(u']') && t == s;
}

QString Pfad(const char* Name)
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("korv_fuzz_%1_%2.ini")
                                                .arg(QCoreApplication::applicationPid())
                                                .arg(QString::fromLatin1(Name)));
}

void Schreiben(const QString& Datei, const QByteArray& Inhalt)
{
    QFile f(Datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Verletzt("Hilfsdatei nicht schreibbar");
    f.write(Inhalt);
}

} // namespace

// The input is the file; its last line, when it has two tabs, is also the section, key and value
// that the program sets.
void IniDatei(const std::uint8_t* Daten, std::size_t Laenge)
{
    const QByteArray Bytes(reinterpret_cast<const char*>(Daten), qsizetype(Laenge));
    const QString Ein = Pfad("ein");
    const QString Aus = Pfad("aus");
    struct Aufraeumen {
        const QString& a;
        const QString& b;
        ~Aufraeumen()
        {
            QFile::remove(a);
            QFile::remove(b);
        }
    } const aufraeumen{Ein, Aus};
    Schreiben(Ein, Bytes);
    os::IniFile Ini;
    if (!Ini.load(Ein))
        Verletzt("lesbare Datei nicht geladen");

    const QString Text = os::IniFile::decode(Bytes);
    const QStringList Probe = Text.section(u'\n', -1).split(u'\t');
    if (Probe.size() != 3)
        return;
    const QString& Abschnitt = Probe[0];
    const QString& Schluessel = Probe[1];
    const QString& Wert = Probe[2];
    (void)Ini.value(Abschnitt, Schluessel);
    (void)Ini.contains(Abschnitt, Schluessel);
    if (!NameWieImProgramm(Abschnitt) || !NameWieImProgramm(Schluessel) || Wert.contains(u'\n')
        || Wert.contains(u'\r'))
        return;
    Ini.setValue(Abschnitt, Schluessel, Wert);
    if (Ini.value(Abschnitt, Schluessel) != Wert || !Ini.contains(Abschnitt, Schluessel))
        Verletzt("gesetzter Wert wird nicht gelesen");
    if (!Ini.save(Aus))
        Verletzt("Datei nicht gespeichert");
    os::IniFile Wieder;
    if (!Wieder.load(Aus) || Wieder.value(Abschnitt, Schluessel) != Wert)
        Verletzt("gespeicherter Wert wird nach dem Laden nicht gelesen");
}

} // namespace korv::fuzz

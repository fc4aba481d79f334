// The build's generator of the field handles: runs the dictionary's builder and writes a header
// with one constant per table and field (korv::tabelle::FAHRT, korv::feld::FRT_ID). A name two
// tables share is written once per table, inside a namespace of the table's name
// (korv::feld::MIETPREISLINIENDETAILS::MPLaufpreis_LastChange_DT), so that a use says which one it
// means. A message of the builder (a bad name, a full dictionary) fails the build. The header is
// rewritten only when its text changes, so that a change of a caption recompiles nothing.
#include "core/Datenfelder.h"
#include "core/DatenfelderMeldung.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <cstdio>

namespace {

int FeldnamenMeldungen = 0;

bool FeldnamenBezeichnerGueltig(const QString& Name)
{
    static const QRegularExpression Bezeichner(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return Bezeichner.match(Name).hasMatch();
}

} // namespace

void korv::DatenfelderMelden(const QString& Text)
{
    std::fprintf(stderr, "Datenfelder: %s\n", qPrintable(Text));
    ++FeldnamenMeldungen;
}

int main(int argc, char** argv)
{
    using namespace korv;
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s <Ausgabedatei>\n", argv[0]);
        return 2;
    }
    FeldRecordsErzeugen();
    if (FeldnamenMeldungen > 0)
        return 1;

    QStringList Tabellen;
    QMap<QString, QStringList> TabellenDesFelds;
    QStringList Felder;
    for (int n = 1; n <= FeldRecAnzahl; ++n) {
        const TFeldRec& f = FeldRecs[static_cast<std::size_t>(n)];
        for (const QString& Name : {f.Tabelle, f.FeldName}) {
            if (!FeldnamenBezeichnerGueltig(Name)) {
                std::fprintf(stderr, "Datenfelder: \"%s\" taugt nicht als Bezeichner\n", qPrintable(Name));
                return 1;
            }
        }
        if (!Tabellen.contains(f.Tabelle))
            Tabellen << f.Tabelle;
        if (!TabellenDesFelds.contains(f.FeldName))
            Felder << f.FeldName;
        TabellenDesFelds[f.FeldName] << f.Tabelle;
    }

    QByteArray Text = "// Generated at build time from the data dictionary: one handle for every table and field.\n"
                      "#pragma once\n\n#include \"core/Feldname.h\"\n\nnamespace korv::tabelle {\n";
    for (const QString& t : std::as_const(Tabellen))
        Text += "inline constexpr TTabellenName " + t.toLatin1() + "{u\"" + t.toLatin1() + "\"};\n";
    Text += "} // namespace korv::tabelle\n\nnamespace korv::feld {\n";
    QMap<QString, QStringList> GeteilteNachTabelle;
    for (const QString& f : std::as_const(Felder)) {
        const QStringList& In = TabellenDesFelds[f];
        if (In.size() == 1)
            Text += "inline constexpr TFeldName " + f.toLatin1() + "{u\"" + f.toLatin1() + "\"};\n";
        else
            for (const QString& t : In)
                GeteilteNachTabelle[t] << f;
    }
    for (auto it = GeteilteNachTabelle.cbegin(); it != GeteilteNachTabelle.cend(); ++it) {
        Text += "namespace " + it.key().toLatin1() + " {\n";
        for (const QString& f : it.value())
            Text += "inline constexpr TFeldName " + f.toLatin1() + "{u\"" + f.toLatin1() + "\"};\n";
        Text += "} // namespace " + it.key().toLatin1() + "\n";
    }
    Text += "} // namespace korv::feld\n";

    QFile Datei(QString::fromLocal8Bit(argv[1]));
    if (Datei.open(QIODevice::ReadOnly) && Datei.readAll() == Text)
        return 0;
    Datei.close();
    if (!Datei.open(QIODevice::WriteOnly | QIODevice::Truncate) || Datei.write(Text) != Text.size()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(Datei.errorString()));
        return 1;
    }
    return 0;
}

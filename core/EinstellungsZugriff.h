// The few global settings that the core's rights check and support mail read and write, reached
// through one seam: the settings store plugs its implementation in; until then, and in tests, the
// settings live in memory.
#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace korv {

class EinstellungsZugriff {
public:
    virtual ~EinstellungsZugriff() = default;

    // The setting's value as it is stored (area "Basis" for the global settings); nothing when the
    // setting is missing. Area and key compare trimmed and without case. Throws std::exception
    // when the settings cannot be read.
    virtual std::optional<QString> Lesen(const QString& bereich, const QString& schluessel) const = 0;
    // Writes the value at once. Throws std::exception when it cannot be written.
    virtual void Schreiben(const QString& bereich, const QString& schluessel, const QString& wert) = 0;

    // The implementation in use; never null.
    static EinstellungsZugriff& Instanz();
    // Plugs an implementation in (not owned); null returns to the settings in memory.
    static void InstanzSetzen(EinstellungsZugriff* zugriff);
};

// Settings held in memory only: in force until the start-up plugs the settings store in, and in tests.
class EinstellungenImSpeicher : public EinstellungsZugriff {
public:
    std::optional<QString> Lesen(const QString& bereich, const QString& schluessel) const override;
    void Schreiben(const QString& bereich, const QString& schluessel, const QString& wert) override;
    void Entfernen(const QString& bereich, const QString& schluessel);
    void Leeren() { werte_.clear(); }

private:
    static QString Name(const QString& bereich, const QString& schluessel);
    QHash<QString, QString> werte_;
};

// The area of the global settings.
inline const QString BereichBasis = QStringLiteral("Basis");

// The setting as stored, through the settings seam; nothing when it is missing. A store that
// cannot be read counts as missing (and is logged).
std::optional<QString> ListenEinstellung(const QString& Bereich, const QString& Key);

} // namespace korv

// Handles of the data dictionary's tables and fields. The build generates one constant per table
// and field from the dictionary (generated/core/Feldnamen.h: korv::tabelle::FAHRT,
// korv::feld::FRT_ID), so a misspelt name fails the build instead of a user's work. A handle
// turns into the QString the engine takes without allocating: it refers to the name's static
// text, as a string literal does.
#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>

namespace korv {

// The text of a name put together at run time, kept until the program ends (each distinct
// name once).
const char16_t* ZusammengesetztenNamenBehalten(const QString& Name, qsizetype& Laenge);

template <class Art>
class TNamensHandle {
public:
    constexpr TNamensHandle() noexcept = default;
    // Explicit, so that a plain text never passes for a name the dictionary was checked for.
    template <std::size_t N>
    constexpr explicit TNamensHandle(const char16_t (&Name)[N]) noexcept
        : m_Text(Name), m_Laenge(static_cast<qsizetype>(N - 1))
    {
    }

    // A name put together at run time (the prefix two windows' tables differ in, and the
    // field's rest): said explicitly, and checked where the description is read, not by the
    // build. The text is kept for the program's life, so the handle refers to it as to a
    // constant's.
    static TNamensHandle Zusammengesetzt(const QString& Name)
    {
        qsizetype Laenge = 0;
        const char16_t* Text = ZusammengesetztenNamenBehalten(Name, Laenge);
        TNamensHandle h;
        h.m_Text = Text;
        h.m_Laenge = Laenge;
        return h;
    }

    operator QString() const noexcept
    {
        return Qt::Literals::StringLiterals::operator""_s(m_Text, static_cast<std::size_t>(m_Laenge));
    }
    QString Text() const noexcept { return *this; }
    constexpr QStringView Ansicht() const noexcept { return QStringView(m_Text, m_Laenge); }
    constexpr bool isEmpty() const noexcept { return m_Laenge == 0; }

    friend bool operator==(TNamensHandle a, TNamensHandle b) noexcept { return a.Ansicht() == b.Ansicht(); }

private:
    const char16_t* m_Text = u"";
    qsizetype m_Laenge = 0;
};

struct TFeldNamensArt;
struct TTabellenNamensArt;
// A field of the dictionary; a table of the dictionary. Apart so that neither stands for the other.
using TFeldName = TNamensHandle<TFeldNamensArt>;
using TTabellenName = TNamensHandle<TTabellenNamensArt>;

} // namespace korv

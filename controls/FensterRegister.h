// The program's open windows, found by their kind and, for a kind that can be open more than
// once, by their key. A window is entered when it opens and leaves when it is destroyed, so a
// closed window never stays behind; no window keeps a program-wide pointer of its own.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <typeinfo>

namespace korv {

class FensterRegister {
public:
    // Enters an open window under its kind and key. A window already entered takes the new
    // kind and key; a second window of the same kind and key is entered too, but Finden keeps
    // returning the first while it lives.
    static void Anmelden(QWidget* Fenster, const std::type_info& Art, const QString& Schluessel = {});
    // Takes a window out ahead of its destruction; nothing when it was not entered.
    static void Abmelden(const QWidget* Fenster);
    // The open window of this kind and key; nullptr when none is.
    static QWidget* Finden(const std::type_info& Art, const QString& Schluessel = {});
    // The open windows in the order they were entered.
    static QList<QWidget*> Alle();

    template <class T>
    static T* Offen(const QString& Schluessel = {})
    {
        return static_cast<T*>(Finden(typeid(T), Schluessel));
    }

    // The open window of kind T and this key, or a new one made by Erzeugen and entered.
    template <class T, class F>
    static T* OffenOderNeu(F&& Erzeugen, const QString& Schluessel = {})
    {
        if (T* f = Offen<T>(Schluessel))
            return f;
        T* f = Erzeugen();
        Anmelden(f, typeid(T), Schluessel);
        return f;
    }
    template <class T>
    static T* OffenOderNeu()
    {
        return OffenOderNeu<T>([] { return new T(); });
    }
};

} // namespace korv

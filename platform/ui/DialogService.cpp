// Dialog service: real Qt dialogs for the user, a recorded script for tests.
#include "platform/ui/DialogService.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <stdexcept>

namespace korv::ui {

namespace {

ScriptedDialogs* g_script = nullptr;
bool g_realWhenHeadless = false;
bool g_ending = false;

QList<QPointer<QWidget>>& stepAsideWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

bool stepsAside(const QWidget* w)
{
    for (const QPointer<QWidget>& p : std::as_const(stepAsideWindows()))
        if (p && p == w)
            return true;
    return false;
}

// Called with true before a question and with false after it (see setAskingHook).
std::function<void(bool)>& askingHook()
{
    static std::function<void(bool)> hook;
    return hook;
}

// Hides the registered windows that are on screen while a question is open, and shows them
// again afterwards. Hiding, not lowering: without a compositing window manager a window that
// stays on top cannot be put behind another one.
class StepAside {
public:
    StepAside()
    {
        if (askingHook())
            askingHook()(true);
        for (const QPointer<QWidget>& w : std::as_const(stepAsideWindows())) {
            if (w && w->isVisible()) {
                w->hide();
                hidden_ << w;
            }
        }
    }
    ~StepAside()
    {
        for (const QPointer<QWidget>& w : std::as_const(hidden_))
            if (w)
                w->show();
        if (askingHook())
            askingHook()(false);
    }
    StepAside(const StepAside&) = delete;
    StepAside& operator=(const StepAside&) = delete;

private:
    QList<QPointer<QWidget>> hidden_;
};

const DialogButton kAllButtons[] = {DialogButton::Ok, DialogButton::Yes, DialogButton::YesToAll,
                                    DialogButton::No, DialogButton::Cancel};

DialogButton escapeButton(DialogButtons buttons)
{
    if (buttons.testFlag(DialogButton::Cancel))
        return DialogButton::Cancel;
    if (buttons.testFlag(DialogButton::No))
        return DialogButton::No;
    for (DialogButton b : kAllButtons)
        if (buttons.testFlag(b))
            return b;
    return DialogButton::Ok;
}

bool isMessageOnly(const DialogQuestion& q)
{
    return q.buttons == DialogButtons(DialogButton::Ok)
           && (q.kind == DialogKind::Information || q.kind == DialogKind::Warning
               || q.kind == DialogKind::Error);
}

bool headlessPlatform()
{
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

// The user sees line breaks; texts carry them as "\r\n".
QString shownText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QString shownCaption(const DialogQuestion& q)
{
    return q.caption.isEmpty() ? DialogService::defaultCaption(q.kind) : q.caption;
}

QWidget* dialogParent()
{
    QWidget* w = QApplication::activeWindow();
    return stepsAside(w) ? nullptr : w;
}

DialogAnswer showMessageBox(const DialogQuestion& q)
{
    QMessageBox box(dialogParent());
    switch (q.kind) {
    case DialogKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case DialogKind::Error: box.setIcon(QMessageBox::Critical); break;
    case DialogKind::Confirmation: box.setIcon(QMessageBox::Question); break;
    default: box.setIcon(QMessageBox::Information); break;
    }
    box.setWindowTitle(shownCaption(q));
    box.setText(shownText(q.text));
    struct Map { DialogButton ours; QMessageBox::StandardButton qt; };
    const Map map[] = {{DialogButton::Ok, QMessageBox::Ok},
                       {DialogButton::Yes, QMessageBox::Yes},
                       {DialogButton::YesToAll, QMessageBox::YesToAll},
                       {DialogButton::No, QMessageBox::No},
                       {DialogButton::Cancel, QMessageBox::Cancel}};
    DialogButtons buttons = q.buttons ? q.buttons : DialogButtons(DialogButton::Ok);
    for (const Map& m : map) {
        if (!buttons.testFlag(m.ours))
            continue;
        QPushButton* b = box.addButton(m.qt);
        b->setText(buttonCaption(m.ours));
    }
    DialogButton def = q.defaultButton;
    if (def == DialogButton::None || !buttons.testFlag(def))
        def = buttons.testFlag(DialogButton::Ok) ? DialogButton::Ok
              : buttons.testFlag(DialogButton::Yes) ? DialogButton::Yes
                                                     : escapeButton(buttons);
    const DialogButton esc = escapeButton(buttons);
    for (const Map& m : map) {
        if (m.ours == def)
            box.setDefaultButton(m.qt);
        if (m.ours == esc)
            box.setEscapeButton(m.qt);
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const Map& m : map)
        if (clicked && clicked == box.button(m.qt))
            return DialogAnswer::pressed(m.ours);
    return DialogAnswer::pressed(escapeButton(buttons));
}

DialogAnswer showInputBox(const DialogQuestion& q)
{
    QDialog dlg(dialogParent());
    dlg.setWindowTitle(shownCaption(q));
    auto* layout = new QVBoxLayout(&dlg);
    auto* label = new QLabel(shownText(q.text), &dlg);
    label->setWordWrap(true);
    auto* edit = new QLineEdit(&dlg);
    if (q.kind == DialogKind::Password) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText
                                  | Qt::ImhSensitiveData);
    } else {
        edit->setText(q.value);
        edit->selectAll();
    }
    auto* box = new QDialogButtonBox(&dlg);
    box->addButton(buttonCaption(DialogButton::Ok), QDialogButtonBox::AcceptRole);
    box->addButton(buttonCaption(DialogButton::Cancel), QDialogButtonBox::RejectRole);
    QObject::connect(box, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(box);
    if (dlg.exec() != QDialog::Accepted)
        return DialogAnswer::cancelled();
    return DialogAnswer::entered(edit->text());
}

DialogAnswer showFileDialog(const DialogQuestion& q)
{
    QString path;
    switch (q.kind) {
    case DialogKind::Folder:
        path = QFileDialog::getExistingDirectory(dialogParent(), q.text, q.value);
        break;
    case DialogKind::OpenFile:
        path = QFileDialog::getOpenFileName(dialogParent(), q.text, q.value, q.filter);
        break;
    default:
        path = QFileDialog::getSaveFileName(dialogParent(), q.text, q.value, q.filter);
        break;
    }
    if (path.isEmpty())
        return DialogAnswer::cancelled();
    return DialogAnswer::entered(path);
}

bool takesText(DialogKind kind)
{
    return kind == DialogKind::Input || kind == DialogKind::Password || kind == DialogKind::Folder
           || kind == DialogKind::OpenFile || kind == DialogKind::SaveFile;
}

DialogAnswer unattendedAnswer(const DialogQuestion& q)
{
    const DialogAnswer a = DialogAnswer::pressed(escapeButton(q.buttons));
    // Where nobody sees the window, what it said is kept on the error channel.
    if (isMessageOnly(q))
        qWarning("Meldung ohne Benutzer: %s", qPrintable(q.text));
    else
        qWarning("Dialog ohne Benutzer beantwortet mit \"%s\": %s",
                 qPrintable(buttonCaption(a.button)), qPrintable(q.text));
    return a;
}

DialogQuestion question(DialogKind kind, const QString& caption, const QString& text,
                        DialogButtons buttons, const QString& value, const QString& filter,
                        DialogButton defaultButton = DialogButton::None)
{
    DialogQuestion q;
    q.kind = kind;
    q.caption = caption;
    q.text = text;
    q.buttons = buttons;
    q.value = value;
    q.filter = filter;
    q.defaultButton = defaultButton;
    return q;
}

} // namespace

QString buttonCaption(DialogButton button)
{
    switch (button) {
    case DialogButton::Ok: return QStringLiteral("OK");
    case DialogButton::Yes: return QStringLiteral("Ja");
    case DialogButton::No: return QStringLiteral("Nein");
    case DialogButton::Cancel: return QStringLiteral("Abbrechen");
    case DialogButton::YesToAll: return QStringLiteral("Ja, alle");
    case DialogButton::None: break;
    }
    return {};
}

QString DialogService::defaultCaption(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Information: return QStringLiteral("Information");
    case DialogKind::Warning: return QStringLiteral("Warnung");
    case DialogKind::Error: return QStringLiteral("Fehler");
    case DialogKind::Confirmation: return QStringLiteral("Bestätigung");
    case DialogKind::Input: return QStringLiteral("Eingabe");
    case DialogKind::Password: return QStringLiteral("Passwort");
    case DialogKind::Folder: return QStringLiteral("Ordner wählen");
    case DialogKind::OpenFile: return QStringLiteral("Datei öffnen");
    case DialogKind::SaveFile: return QStringLiteral("Datei speichern");
    }
    return {};
}

DialogAnswer DialogService::put(DialogQuestion q)
{
    if (!q.buttons) {
        q.buttons = takesText(q.kind) ? DialogButtons(DialogButton::Ok | DialogButton::Cancel)
                                      : DialogButtons(DialogButton::Ok);
    }
    if (g_ending) {
        const DialogAnswer a = DialogAnswer::pressed(escapeButton(q.buttons));
        if (g_script)
            g_script->asked_.append(q);
        return a;
    }
    const StepAside aside;
    if (g_script)
        return g_script->respond(q);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())
        || (headlessPlatform() && !g_realWhenHeadless))
        return unattendedAnswer(q);
    switch (q.kind) {
    case DialogKind::Input:
    case DialogKind::Password: return showInputBox(q);
    case DialogKind::Folder:
    case DialogKind::OpenFile:
    case DialogKind::SaveFile: return showFileDialog(q);
    default: return showMessageBox(q);
    }
}

void DialogService::setRealDialogsWhenHeadless(bool on)
{
    g_realWhenHeadless = on;
}

void DialogService::stepAsideWhileAsking(QWidget* window)
{
    QList<QPointer<QWidget>>& l = stepAsideWindows();
    l.removeAll(QPointer<QWidget>());
    if (window && !stepsAside(window))
        l.append(window);
}

void DialogService::setAskingHook(std::function<void(bool asking)> hook)
{
    askingHook() = std::move(hook);
}

void DialogService::setEnding(bool on)
{
    g_ending = on;
}

bool DialogService::ending()
{
    return g_ending;
}

void DialogService::information(const QString& text, const QString& caption)
{
    put(question(DialogKind::Information, caption, text, DialogButton::Ok, {}, {}));
}

void DialogService::warning(const QString& text, const QString& caption)
{
    put(question(DialogKind::Warning, caption, text, DialogButton::Ok, {}, {}));
}

void DialogService::error(const QString& text, const QString& caption)
{
    put(question(DialogKind::Error, caption, text, DialogButton::Ok, {}, {}));
}

DialogButton DialogService::ask(const QString& text, DialogButtons buttons, DialogKind kind,
                                const QString& caption, DialogButton defaultButton)
{
    return put(question(kind, caption, text, buttons, {}, {}, defaultButton)).button;
}

bool DialogService::confirm(const QString& text, const QString& caption)
{
    return ask(text, DialogButton::Yes | DialogButton::No, DialogKind::Confirmation, caption)
           == DialogButton::Yes;
}

std::optional<QString> DialogService::input(const QString& caption, const QString& prompt,
                                            const QString& value)
{
    const DialogAnswer a = put(question(DialogKind::Input, caption, prompt, {}, value, {}));
    if (a.button != DialogButton::Ok)
        return std::nullopt;
    return a.text;
}

std::optional<QString> DialogService::password(const QString& caption, const QString& prompt)
{
    const DialogAnswer a = put(question(DialogKind::Password, caption, prompt, {}, {}, {}));
    if (a.button != DialogButton::Ok)
        return std::nullopt;
    return a.text;
}

QString DialogService::chooseFolder(const QString& title, const QString& startFolder)
{
    return put(question(DialogKind::Folder, {}, title, {}, startFolder, {})).text;
}

QString DialogService::chooseOpenFile(const QString& title, const QString& startFolder,
                                      const QString& filter)
{
    return put(question(DialogKind::OpenFile, {}, title, {}, startFolder, filter)).text;
}

QString DialogService::chooseSaveFile(const QString& title, const QString& startName,
                                      const QString& filter)
{
    return put(question(DialogKind::SaveFile, {}, title, {}, startName, filter)).text;
}

ScriptedDialogs::ScriptedDialogs()
    : previous_(g_script)
{
    g_script = this;
}

ScriptedDialogs::~ScriptedDialogs()
{
    g_script = previous_;
}

DialogAnswer ScriptedDialogs::respond(DialogQuestion q)
{
    if (whileAsked)
        whileAsked(q);
    if (isMessageOnly(q)) {
        q.answeredByScript = true;
        asked_.append(q);
        return DialogAnswer::pressed(DialogButton::Ok);
    }
    if (answers_.empty()) {
        ++unforeseen_;
        asked_.append(q);
        return DialogAnswer::pressed(escapeButton(q.buttons));
    }
    DialogAnswer a = answers_.front();
    answers_.pop_front();
    if (!q.buttons.testFlag(a.button))
        throw std::logic_error(
            QStringLiteral("Scripted answer \"%1\" does not fit the question \"%2\"")
                .arg(buttonCaption(a.button), q.text)
                .toStdString());
    if (a.button != DialogButton::Ok || !takesText(q.kind))
        a.text.clear();
    q.answeredByScript = true;
    asked_.append(q);
    return a;
}

ScriptedDialogs& ScriptedDialogs::answer(DialogAnswer a)
{
    answers_.push_back(std::move(a));
    return *this;
}

void ScriptedDialogs::clear()
{
    answers_.clear();
    asked_.clear();
    unforeseen_ = 0;
}

bool loadGermanTranslations(QCoreApplication* app)
{
    if (!app)
        return false;
    // Owned by the application, so it lives exactly as long as the translations are used.
    auto* translator = new QTranslator(app);
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_de"), dir)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace korv::ui

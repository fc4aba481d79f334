// The real dialogs of the dialog service.
#include "platform/ui/DialogService.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <memory>

namespace korv::ui {

namespace {

// Puts the dialog service's questions on screen and checks beforehand whether there is a screen to
// put them on. The presenter sends each question, by its kind, to a message box, an input box or a
// file dialog, and turns the outcome into a DialogAnswer. Registered windows that step aside are
// hidden while a question is open and are not used as a dialog's parent. The display check runs
// before the QApplication exists; installing the dialogs for a user and loading Qt's translations
// come after it.
bool stepsAside(const QWidget* w)
{
    return w && DialogService::windowsSteppingAside().contains(const_cast<QWidget*>(w));
}

// Hides the registered windows that are on screen while a question is open, and shows them
// again afterwards. Hiding, not lowering: without a compositing window manager a window that
// stays on top cannot be put behind another one.
class StepAside {
public:
    StepAside()
    {
        // Only visible windows are hidden and remembered, so one that was already hidden is not
        // brought up afterwards. For the same reason a nested question leaves alone what the outer
        // one has hidden.
        for (QObject* o : DialogService::windowsSteppingAside()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w->isVisible()) {
                w->hide();
                hidden_ << w;
            }
        }
    }
    ~StepAside()
    {
        // A window may be destroyed while the question is open; its QPointer is then null and is
        // passed over.
        for (const QPointer<QWidget>& w : std::as_const(hidden_))
            if (w)
                w->show();
    }
    // A copy would show the windows again at its own end, while the question is still open.
    StepAside(const StepAside&) = delete;
    StepAside& operator=(const StepAside&) = delete;

private:
    QList<QPointer<QWidget>> hidden_;
};

bool headlessPlatform()
{
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

// The user sees line breaks; texts carry them as "\r\n".
QString shownText(const QString& text)
{
    QString t = text;
    // The pair must go first: replacing single "\r" first would turn "\r\n" into two line breaks.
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
    // Without an active window, or with one that steps aside, the dialog has no parent; it must
    // not hang on a window that is hidden while the question is open.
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
    // A question that names no buttons gets Ok, so the box can be answered.
    DialogButtons buttons = q.buttons ? q.buttons : DialogButtons(DialogButton::Ok);
    for (const Map& m : map) {
        if (!buttons.testFlag(m.ours))
            continue;
        QPushButton* b = box.addButton(m.qt);
        b->setText(buttonCaption(m.ours));
    }
    // The requested default holds only if its button is shown. Otherwise Ok is taken, then Yes,
    // then the escape button: a question with Yes and No whose default is Cancel gets Yes.
    DialogButton def = q.defaultButton;
    if (def == DialogButton::None || !buttons.testFlag(def))
        def = buttons.testFlag(DialogButton::Ok) ? DialogButton::Ok
              : buttons.testFlag(DialogButton::Yes) ? DialogButton::Yes
                                                     : escapeButton(buttons);
    // Pressing Esc or closing the box counts as a click on this button.
    const DialogButton esc = escapeButton(buttons);
    for (const Map& m : map) {
        if (m.ours == def)
            box.setDefaultButton(m.qt);
        if (m.ours == esc)
            box.setEscapeButton(m.qt);
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // button() returns null for a button that was not added, so a null clicked must be excluded
    // first; it would otherwise match the first absent button.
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
    // A password is masked and starts empty: q.value is not filled in. The hints ask input methods
    // not to predict or store what is typed.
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
    // Confirming an empty field is still an entered answer with an empty text; only a rejected
    // dialog is a cancelled one.
    if (dlg.exec() != QDialog::Accepted)
        return DialogAnswer::cancelled();
    return DialogAnswer::entered(edit->text());
}

DialogAnswer showFileDialog(const DialogQuestion& q)
{
    QString path;
    // Here q.text is the title of the dialog and q.value the place where it starts; the filter
    // does not apply to folders.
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
    // Qt's static file dialogs return an empty path when the user cancels.
    if (path.isEmpty())
        return DialogAnswer::cancelled();
    return DialogAnswer::entered(path);
}

// The real dialogs; the windows that step aside are hidden while any question is open.
class WidgetDialogs : public DialogPresenter {
public:
    // The token hides the windows when it is made and shows them again when its last holder lets
    // go, so it must be kept for as long as the question is open.
    std::shared_ptr<void> questionOpen() const override { return std::make_shared<StepAside>(); }
    bool userPresent() const override
    {
        // The cast fails without an application and for one without widgets; the platform is asked
        // only after it succeeds.
        return qobject_cast<QApplication*>(QCoreApplication::instance())
               && (!headlessPlatform() || DialogService::realDialogsWhenHeadless());
    }
    DialogAnswer present(const DialogQuestion& q) const override
    {
        switch (q.kind) {
        case DialogKind::Input:
        case DialogKind::Password: return showInputBox(q);
        case DialogKind::Folder:
        case DialogKind::OpenFile:
        case DialogKind::SaveFile: return showFileDialog(q);
        default: return showMessageBox(q);
        }
    }
};

} // namespace

void installWidgetDialogs()
{
    // The presenter is passed on by address, so the object must outlive this call. Repeated calls
    // hand over the same one.
    static const WidgetDialogs dialogs;
    setDialogPresenter(&dialogs);
}

namespace {

QString noScreen(const QString& platform)
{
    return QStringLiteral("Die Anzeige \"%1\" hat keinen Bildschirm; ohne ihn kann das Programm seinem Benutzer weder "
                          "Meldungen zeigen noch Fragen stellen.")
        .arg(platform);
}

} // namespace

bool displayReachable(const QString& platform, const std::function<QString(const char*)>& environment,
                      QString& reason)
{
    // A variable that holds only blanks counts as not set.
    const auto set = [&](const char* name) { return !environment(name).trimmed().isEmpty(); };
    // Without WAYLAND_DISPLAY, a socket with the default name wayland-0 in the runtime directory
    // will do. Only its existence is checked; no connection is made.
    const auto waylandSocket = [&] {
        if (set("WAYLAND_DISPLAY"))
            return true;
        const QString runtime = environment("XDG_RUNTIME_DIR");
        return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/wayland-0"));
    };
    // Qt tries the platforms of a list in turn; any that can reach a display will do.
    QStringList names;
    // Options after a colon are cut off. An empty platform still yields one empty entry, which is
    // tested as the default below.
    for (const QString& entry : platform.split(u';'))
        names << entry.section(u':', 0, 0).trimmed().toLower();
    // With "wayland;xcb" and only DISPLAY set, the first entry fails and the second succeeds.
    // Platforms without a screen are passed over, so a later entry can still succeed.
    for (const QString& name : std::as_const(names)) {
        if (name.isEmpty()) {
            if (set("DISPLAY") || waylandSocket())
                return true;
        } else if (name == u"xcb") {
            if (set("DISPLAY"))
                return true;
        } else if (name.startsWith(u"wayland")) {
            if (waylandSocket())
                return true;
        } else if (name != u"offscreen" && name != u"minimal" && name != u"minimalegl") {
            // A framebuffer or a remote screen: Qt itself knows whether it can be opened.
            return true;
        }
    }
    const QString shown = platform.trimmed().isEmpty() ? QStringLiteral("xcb") : platform.trimmed();
    // The reason is written only on failure. A list that names a platform without a screen gets
    // the text about the platform, any other the one about the missing variables.
    reason = names.contains(QStringLiteral("offscreen")) || names.contains(QStringLiteral("minimal"))
                 || names.contains(QStringLiteral("minimalegl"))
        ? noScreen(shown)
        : QStringLiteral("Es ist keine Anzeige erreichbar (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); ohne sie "
                         "kann das Programm seinem Benutzer weder Meldungen zeigen noch Fragen stellen.");
    return false;
}

bool displayReachable(int argc, char** argv, QString& reason)
{
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // The argument overrides the variable, and the last one given wins. The bound keeps argv[i +
    // 1] inside the list, so a "-platform" with nothing after it is ignored.
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "-platform" || a == "--platform")
            platform = QString::fromLocal8Bit(argv[i + 1]);
    }
    return displayReachable(platform, [](const char* name) { return qEnvironmentVariable(name); }, reason);
}

bool installUserDialogs(QString& reason)
{
    // The dialogs are installed even when false is returned; the result only tells whether a user
    // can see them. It is also false without a QApplication.
    installWidgetDialogs();
    if (qobject_cast<QApplication*>(QCoreApplication::instance())
        && (!headlessPlatform() || DialogService::realDialogsWhenHeadless()))
        return true;
    reason = noScreen(QGuiApplication::platformName());
    return false;
}

bool loadGermanTranslations(QCoreApplication* app)
{
    if (!app)
        return false;
    // Owned by the application, so it lives exactly as long as the translations are used.
    auto* translator = new QTranslator(app);
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_de"), dir)) {
        // Nothing is installed on failure; left alone, the translator would stay with the
        // application until its end.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace korv::ui

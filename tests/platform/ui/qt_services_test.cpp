/*
 * Exercises the Qt-backed dialog, clipboard and shell services, and the X11 desktop's fallback
 * when no display is open, all inside the test program's own QApplication. The dialog test answers
 * each message box from a zero-delay timer that fires inside the box's modal loop, so a call to
 * ask returns without anyone clicking. The shell test points HOME and XDG_CONFIG_HOME at a
 * temporary folder and puts the old values back before it checks results.
 */
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_shell.h"
#include "platform/qt/translations.h"
#include "platform/x11/x11_desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using Answer = platform::Dialogs::Answer;
using Buttons = platform::Dialogs::Buttons;

namespace {

// Answers the next message box with the button of `role` and records its button texts.
void answerNextBox(QMessageBox::StandardButton which, QStringList& texts)
{
    // ask blocks until the box closes, so the timer is armed first; a zero-delay timer fires once
    // control reaches an event loop, which is the modal loop the box runs, and the box is then the
    // active modal widget.
    QTimer::singleShot(0, [which, &texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // ASSERT_NE returns only from this lambda, not from the test that armed it.
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons())
            texts.append(b->text());
        // Clicking a standard button closes the box, so ask's modal loop ends with that button as
        // its result.
        box->button(which)->click();
    });
}

TEST(QtDialogsTest, QuestionsSpeakJapaneseAndReportTheAnswer)
{
    // Translations must be in place before the box is built, so that its standard buttons carry
    // Japanese texts.
    ASSERT_TRUE(platform::installJapaneseQtTranslations(*qApp));
    platform::QtDialogs dialogs;
    struct Case {
        Buttons buttons;
        QMessageBox::StandardButton click;
        Answer expected;
        QString otherText;
    };
    const Case cases[] = {
        {Buttons::YesCancel, QMessageBox::Cancel, Answer::Cancel, QStringLiteral("キャンセル")},
        {Buttons::YesCancel, QMessageBox::Yes, Answer::Yes, QStringLiteral("キャンセル")},
        {Buttons::YesNo, QMessageBox::No, Answer::No, QStringLiteral("いいえ")},
    };
    for (const Case& c : cases) {
        QStringList texts;
        answerNextBox(c.click, texts);
        // The box has no parent window here; each case shows how a clicked standard button maps
        // back, e.g. Cancel on a YesCancel box gives Answer::Cancel.
        EXPECT_EQ(dialogs.ask(nullptr, QStringLiteral("Velmoraを終了しますか？"), c.buttons),
                  c.expected);
        // The Yes text may come with or without its keyboard accelerator suffix, so both forms are
        // accepted; on failure the joined list of texts is printed.
        EXPECT_TRUE(texts.contains(QStringLiteral("はい")) || texts.contains(QStringLiteral("はい(&Y)")))
            << texts.join(QLatin1Char(',')).toStdString();
        // The second button is matched by prefix for the same reason, so a label with an
        // accelerator appended still matches.
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [&](const QString& t) { return t.startsWith(c.otherText); }));
    }
}

TEST(QtClipboardTest, TextRoundTrip)
{
    platform::QtClipboard clipboard;
    // Tabs, CRLF and non-ASCII text must come back unchanged, and clear must leave no text behind.
    clipboard.setText(QStringLiteral("A\t線番\r\n"));
    EXPECT_TRUE(clipboard.hasText());
    EXPECT_EQ(clipboard.text(), QStringLiteral("A\t線番\r\n"));
    clipboard.clear();
    EXPECT_FALSE(clipboard.hasText());
}

// The answer is kept between questions, yet a copy made elsewhere (another program, or this
// one past the service) is seen at once.
TEST(QtClipboardTest, SeesACopyMadeElsewhere)
{
    platform::QtClipboard clipboard;
    clipboard.clear();
    ASSERT_FALSE(clipboard.hasText());
    // Written straight through Qt's clipboard, past the service, yet hasText sees it, and after
    // Qt's own clear it sees it gone.
    QGuiApplication::clipboard()->setText(QStringLiteral("X1"));
    EXPECT_TRUE(clipboard.hasText());
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(clipboard.hasText());
}

TEST(QtShellTest, OpenDialogsStartOnTheDesktopWhenItExistsAndAtHomeOtherwise)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // HOME and the config folder both point into the temporary folder, so the real account's
    // folders cannot answer.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));

    // The same call runs once before Desktop exists and once after, and must move from the home
    // folder to its Desktop subfolder.
    const QString atHome = platform::desktopOrHomeFolder();
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Desktop")));
    const QString onDesktop = platform::desktopOrHomeFolder();

    // The environment is restored before the checks run, and XDG_CONFIG_HOME is unset again if it
    // had no value before.
    qputenv("HOME", oldHome);
    if (hadConfig)
        qputenv("XDG_CONFIG_HOME", oldConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(atHome, home.path());
    EXPECT_EQ(onDesktop, home.filePath(QStringLiteral("Desktop")));
}

TEST(X11DesktopTest, WithoutADisplayAnswersFromTheScreenAndSynthesizesNothing)
{
    platform::X11Desktop desktop;  // the tests run on the offscreen platform
    EXPECT_FALSE(desktop.hasDisplay());
    // With no X display the work area comes from Qt's primary screen, and the keyboard and window
    // calls do nothing: Caps Lock stays off after a toggle.
    EXPECT_EQ(desktop.workArea(), QApplication::primaryScreen()->availableGeometry());
    desktop.toggleCapsLock();
    EXPECT_FALSE(desktop.capsLockOn());
    EXPECT_FALSE(desktop.hasWindowTitled(QStringLiteral("Velmora")));
}

}  // namespace

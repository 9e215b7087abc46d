#pragma once

#include "platform/dialogs.h"

#include <QStringList>

#include <deque>
#include <optional>

namespace testing_support {

// Dialogs that answer from queues and record every text shown. With an empty queue a
// question is answered as if the box were closed (Cancel or No), unless the test sets an
// answer for every unscripted question, and a file dialog is cancelled.
class ScriptedDialogs final : public platform::Dialogs {
public:
    std::deque<Answer> answers;
    std::optional<Answer> unscriptedAnswer;
    std::deque<QString> fileNames;
    QStringList informed;  // texts of OK message boxes
    QStringList asked;     // texts of questions
    // What the last file dialog was opened with.
    QString lastStartFolder;
    QStringList lastFilters;
    QString lastSuffix;

    void inform(QWidget*, const QString& text) override { informed.append(text); }

    Answer ask(QWidget*, const QString& text, Buttons buttons) override
    {
        asked.append(text);
        if (answers.empty()) {
            if (unscriptedAnswer)
                return *unscriptedAnswer;
            return buttons == Buttons::YesCancel ? Answer::Cancel : Answer::No;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::optional<QString> openFileName(QWidget*, const QString& startFolder,
                                        const QStringList& filters) override
    {
        lastStartFolder = startFolder;
        lastFilters = filters;
        return nextFileName();
    }
    std::optional<QString> saveFileName(QWidget*, const QString& startFolder,
                                        const QStringList& filters,
                                        const QString& defaultSuffix) override
    {
        lastStartFolder = startFolder;
        lastFilters = filters;
        lastSuffix = defaultSuffix;
        return nextFileName();
    }

private:
    std::optional<QString> nextFileName()
    {
        if (fileNames.empty())
            return std::nullopt;
        QString name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
};

}  // namespace testing_support

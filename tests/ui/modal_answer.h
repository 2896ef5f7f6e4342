#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

// The answers set up by the running test that no dialog has taken yet.
inline std::vector<QPointer<QTimer>>& pendingModalAnswers()
{
    static std::vector<QPointer<QTimer>> timers;
    return timers;
}

// Answers the next modal dialog of type T in place of the player: a timer of its own waits until such a
// dialog is the active modal window and hands it to `answer` once.
template <class T> void answerNextModal(std::function<void(T&)> answer)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        T* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(*dialog);
    });
    timer->start();
    pendingModalAnswers().emplace_back(timer);
}

// Drops every answer no dialog has taken, so that none outlives its test and answers a later test's
// dialog. A test's end expects none: its dialog did not open, or another hand closed it first.
inline void expectEveryModalAnswerTaken()
{
    int dropped = 0;
    for (QPointer<QTimer>& timer : pendingModalAnswers()) {
        if (timer && timer->isActive()) {
            ++dropped;
            delete timer.data();
        }
    }
    pendingModalAnswers().clear();
    EXPECT_EQ(dropped, 0) << "a dialog the test meant to answer never opened";
}

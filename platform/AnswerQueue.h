#pragma once

#include <QList>
#include <QQueue>

namespace platform {

// What a test puts in place of a modal window: once enabled, nothing is shown; each window
// takes the next queued answer (or the fallback it brings) and is recorded as it would have
// looked. Every dialog hook of the programs is one of these.
template <typename Answer, typename Shown>
class AnswerQueue {
public:
    void enable() { enabled_ = true; }
    // Off again, with nothing queued and nothing recorded.
    void disable() { *this = AnswerQueue{}; }
    bool enabled() const { return enabled_; }
    void setNextAnswer(const Answer& answer) { answers_.enqueue(answer); }
    // Every window taken since the last clear, in the order they came.
    QList<Shown> shown() const { return shown_; }
    void clear() {
        shown_.clear();
        answers_.clear();
    }
    // The answer for a window that looks like `shown`: the next queued one, else `fallback`.
    // `record` sets the answer taken on the recorded window, when it has a place for one.
    template <typename Record>
    Answer take(Shown shown, const Answer& fallback, Record record) {
        const Answer answer = answers_.isEmpty() ? fallback : answers_.dequeue();
        record(shown, answer);
        shown_.append(shown);
        return answer;
    }
    Answer take(const Shown& shown, const Answer& fallback) {
        return take(shown, fallback, [](Shown&, const Answer&) {});
    }

private:
    bool enabled_ = false;
    QQueue<Answer> answers_;
    QList<Shown> shown_;
};

}  // namespace platform

#pragma once

namespace engine {

// What an in-game advertisement does, apart from drawing it: it runs for `duration` seconds
// and earns its reward only when it reaches the end; the close button ends it early.
class AdScreen {
public:
    enum class State { idle, showing, completed, closedEarly };

    explicit AdScreen(float durationSeconds = 5.0f);

    // Starts again from 0.
    void Begin();
    // Only while showing; reaching the duration completes it.
    void Advance(float seconds);
    // The close button: only while showing, so a finished advertisement stays completed.
    void Close();

    State state() const { return state_; }
    bool showing() const { return state_ == State::showing; }
    bool finished() const { return state_ == State::completed || state_ == State::closedEarly; }
    bool watchedToEnd() const { return state_ == State::completed; }

    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    float remaining() const { return duration_ - elapsed_; }
    // 0 … 1, for a progress bar.
    float progress() const { return duration_ > 0 ? elapsed_ / duration_ : 1.0f; }

private:
    float duration_;
    float elapsed_ = 0;
    State state_ = State::idle;
};

}  // namespace engine

// The keys a window takes when it may open under the player's fingers: a key held or
// repeating from the game never acts in it, and Enter and Space act only once the player has
// had time to see it.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>

class QKeyEvent;
class QWidget;

// Watches the keys of one window and of every widget in it when it is built, and swallows
// those the window must not take:
// - a repeat of a key that was not freshly pressed here since the window last appeared or
//   became active. A repeat is a press the toolkit marks as one, or a press carrying the same
//   time stamp as that key's release just before it: that is how the X server repeats a held
//   key, and the toolkit marks such a pair only when the press was already queued as it
//   handled the release, which on a busy machine it often is not;
// - Enter and Space pressed in the first half second after the window appeared or became
//   active: presses meant for the game's last piece. They are dropped, not kept for later;
// - the release of a key whose press the window did not take.
class KeyGate : public QObject {
public:
    static constexpr qint64 kSettleMs = 500;

    explicit KeyGate(QWidget* window);

    // From now on only keys pressed after this call act, and Enter and Space wait another
    // half second. Runs by itself when the window is shown or becomes the active window.
    void TakeKeysFromNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the window takes this press or release; the same answer every time the one
    // event is asked about, as it travels from a control up to its window.
    bool Takes(const QKeyEvent& key);

    QWidget* window_;
    QElapsedTimer appeared_;
    // The keys freshly pressed here since the window last appeared.
    QSet<int> pressedHere_;
    // The time stamp of each key's last release.
    QHash<int, quint64> releasedAt_;
};

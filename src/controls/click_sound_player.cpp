/*
 * Plays clicks through two Qt sound effects: one is set once to the built-in sound, the other
 * holds the last file asked for.
 */
#include "controls/click_sound_player.h"

#include <QSoundEffect>
#include <QUrl>

namespace {
class SoundEffectPlayer final : public ClickSoundPlayer {
public:
    SoundEffectPlayer() { builtIn_.setSource(QUrl(QStringLiteral("qrc:/sounds/click.wav"))); }

    void PlayBuiltIn() override { builtIn_.play(); }

    void PlayFile(const QString& path) override {
        const QUrl source = QUrl::fromLocalFile(path);
        // Only a different file changes the source; repeated clicks on one file reuse the effect
        // as it stands.
        if (file_.source() != source)
            file_.setSource(source);
        file_.play();
    }

private:
    QSoundEffect builtIn_;
    QSoundEffect file_;
};
} // namespace

std::shared_ptr<ClickSoundPlayer> MakeClickSoundPlayer() {
    return std::make_shared<SoundEffectPlayer>();
}

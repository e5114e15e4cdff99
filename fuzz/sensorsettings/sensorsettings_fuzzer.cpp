// Fuzz target: a sensor's configuration answer as the sensor settings dialog opens with it (the lock, its password,
// the picture orientation, the model and the project's template picture), and the dialog's switches worked on it:
// the lock on and off, the orientation turned, a password typed and saved; every request it sends goes to a hub
// without a link.
//
// The first byte chooses the switches; the rest is the configuration answer's JSON ("ConcreteReply").
#include "core/jsonparse.h"
#include "model/configdata.h"
#include "sensorsettings/sensorsetting.h"
#include "support/answeringhub.h"
#include "support/fuzz_support.h"
#include "widgets/modalexec.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static kavrin::fuzz::AnsweringHub *hub = [] {
        ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 0; });
        return new kavrin::fuzz::AnsweringHub;
    }();
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const auto config = std::make_shared<ConfigData>(QStringLiteral("192.0.2.11"));
    config->loadData(core::parseJson(kavrin::fuzz::bytes(data, size)).object());
    {
        SensorSetting dialog(config, hub->hub());
        auto *lock = dialog.findChild<QRadioButton *>(QStringLiteral("radioButton"));
        auto *rotate = dialog.findChild<QRadioButton *>(QStringLiteral("radioButton_rotate"));
        auto *password = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_password"));
        auto *confirmation = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_ConfirmPassword"));
        auto *save = dialog.findChild<QPushButton *>(QStringLiteral("pushButton_UpdatePassword"));
        if (!lock || !rotate || !password || !confirmation || !save)
            __builtin_trap();
        if (mode & 1)
            lock->toggle();
        if (mode & 2)
            rotate->toggle();
        if (mode & 4) {
            password->setText(QStringLiteral("abc@123"));
            confirmation->setText((mode & 8) ? QStringLiteral("abc@123") : QStringLiteral("abc@12"));
            save->click();
        }
        // What the dialog holds stays what it took: the lock is sent as the switch shows it.
        if (save->isEnabled() && password->text() != confirmation->text())
            __builtin_trap();
    }
    kavrin::fuzz::settle();
    return 0;
}

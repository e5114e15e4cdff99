// The password prompt that opens a locked sensor's settings from the device list.
#include "app/sensorunlock.h"

#include "model/deviceinfo.h"
#include "widgets/formunlock.h"
#include "widgets/modalexec.h"

bool promptSensorUnlock(const AuthorityInfo &lock, QWidget *parent)
{
    FormUnlock dialog(lock, parent);
    return ModalExec::exec(&dialog) == QDialog::Accepted && dialog.unlocked;
}

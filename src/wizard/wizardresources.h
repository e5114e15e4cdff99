// Registration of the setting wizard's pictures.
#pragma once

void initWizardResources();

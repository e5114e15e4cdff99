// The setting wizard's image page made over the program's image page.
#pragma once

#include <memory>

class FormImage;
class IToolImagePage;
class IWizardImagePage;

// The wizard's image page over page, with its view; a null page gives one without view.
std::unique_ptr<IWizardImagePage> makeWizardImagePage(FormImage *page);
// The program's image page behind a page that makeWizardImagePage made (also seen as a tool page's image page); null
// for any other page and once the image page is gone.
FormImage *formImageBehind(IToolImagePage *page);

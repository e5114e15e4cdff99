// Makes the home page of a workspace.
#pragma once

class IHomePage;
class IImagePage;
class QWidget;
struct WorkspacePageContext;

namespace home {

IHomePage *createHomePage(const WorkspacePageContext &context, IImagePage *imagePage, QWidget *parent);

} // namespace home

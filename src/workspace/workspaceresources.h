// Registers the workspace's pictures, which live in a static library.
#pragma once

void initWorkspaceResources();

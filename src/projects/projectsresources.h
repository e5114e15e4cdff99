// Registers the project pages' pictures, which live in a static library.
#pragma once

void initProjectsResources();

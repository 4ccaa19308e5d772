#pragma once

// Helpers shared by the test programs.
#include "FakePlatform.h"
#include "ModalDriver.h"

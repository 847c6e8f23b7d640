// GoogleTest's headers, the largest a test batch parses, on top of the logic's.
#include "core.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

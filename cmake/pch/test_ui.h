// GoogleTest's headers on top of the windows'.
#include "ui.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

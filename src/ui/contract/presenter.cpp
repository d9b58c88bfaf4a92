#include "ui/contract/presenter.h"

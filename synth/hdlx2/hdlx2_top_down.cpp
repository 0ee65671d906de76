// Top-down elaboration and extraction. What exists so far: the extractor's shell.
#include "hdlx2_extractor.h"

#include "main_env.h"

static MEM_INITIALIZER s_mem_initializer("HDLX2");

namespace new_dravik {

HDLX2_ENTITY_EXISTENCE_CHECKER::~HDLX2_ENTITY_EXISTENCE_CHECKER() = default;

void HDLX2_EXTRACTOR::clear_topdown_mgr() {}

}  // namespace new_dravik

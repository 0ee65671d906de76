// Types shared by the whole library.

typedef enum bit [1:0] {M45_SEV_INFO, M45_SEV_WARNING, M45_SEV_ERROR, M45_SEV_FATAL} m45_severity_e;

typedef enum int {
  M45_V_NONE   = 0,
  M45_V_LOW    = 100,
  M45_V_MEDIUM = 200,
  M45_V_HIGH   = 300,
  M45_V_FULL   = 400,
  M45_V_DEBUG  = 500
} m45_verbosity_e;

// Actions a report can take, as flags.
typedef enum bit [5:0] {
  M45_NO_ACTION = 6'b000000,
  M45_DISPLAY   = 6'b000001,
  M45_LOG       = 6'b000010,
  M45_COUNT     = 6'b000100,
  M45_EXIT      = 6'b001000,
  M45_CALL_HOOK = 6'b010000,
  M45_STOP      = 6'b100000
} m45_action_e;
typedef bit [5:0] m45_action_t;

typedef enum {M45_THROW, M45_CAUGHT} m45_catch_result_e;

typedef enum {M45_BIN, M45_OCT, M45_DEC, M45_UNSIGNED, M45_HEX, M45_STRING, M45_TIME} m45_radix_e;

// TLM-2 generic payload fields and the phases and sync results of the non-blocking calls.
typedef enum {M45_TLM_READ, M45_TLM_WRITE, M45_TLM_IGNORE} m45_tlm_command_e;

typedef enum int {
  M45_TLM_OK_RESPONSE                =  1,
  M45_TLM_INCOMPLETE_RESPONSE        =  0,
  M45_TLM_GENERIC_ERROR_RESPONSE     = -1,
  M45_TLM_ADDRESS_ERROR_RESPONSE     = -2,
  M45_TLM_COMMAND_ERROR_RESPONSE     = -3,
  M45_TLM_BURST_ERROR_RESPONSE       = -4,
  M45_TLM_BYTE_ENABLE_ERROR_RESPONSE = -5
} m45_tlm_response_e;

typedef enum {M45_UNINITIALIZED_PHASE, M45_BEGIN_REQ, M45_END_REQ, M45_BEGIN_RESP, M45_END_RESP} m45_tlm_phase_e;

typedef enum {M45_TLM_ACCEPTED, M45_TLM_UPDATED, M45_TLM_COMPLETED} m45_tlm_sync_e;

// How a sequence library chooses its next sequence.
typedef enum {M45_SEQ_LIB_RAND, M45_SEQ_LIB_RANDC, M45_SEQ_LIB_ITEM, M45_SEQ_LIB_USER} m45_seq_lib_mode_e;

// Resource precedence and lookup outcomes.
typedef enum {M45_RSRC_NONE, M45_RSRC_FOUND, M45_RSRC_AMBIGUOUS} m45_lookup_e;

// Memory allocation: how regions may be shared and in which modes they are accessed.
typedef enum {M45_MAM_GREEDY, M45_MAM_THRIFTY} m45_mam_alloc_mode_e;
typedef enum {M45_MAM_FLAT, M45_MAM_PAGED} m45_mam_locality_e;

typedef longint unsigned m45_addr_t;
typedef byte unsigned m45_byte_q[$];
typedef bit [63:0] m45_bitstream_t;

// A line of a printed table: its columns are kept apart until the widths are known.
typedef struct {
  int level;
  string name;
  string type_name;
  string size;
  string value;
} m45_print_row_t;

localparam int M45_MAX_STREAM_BITS = 4096;
localparam int M45_DEFAULT_DRAIN = 100;

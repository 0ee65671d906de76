// Types shared by the whole library: severities, verbosities, actions, field operations,
// phase states, and the forward declarations that let the files refer to one another.
typedef class m44_object;
typedef class m44_component;
typedef class m44_root;
typedef class m44_factory;
typedef class m44_object_proxy;
typedef class m44_field_ctx;
typedef class m44_report_server;
typedef class m44_phase;
typedef class m44_objection;
typedef class m44_sequence_item;
typedef class m44_sequence_base;
typedef class m44_sequencer_base;
typedef class m44_reg;
typedef class m44_reg_block;
typedef class m44_reg_map;
typedef class m44_reg_field;

typedef enum bit [1:0] {M44_INFO, M44_WARNING, M44_ERROR, M44_FATAL} severity_e;

typedef enum int {
  M44_NONE   = 0,
  M44_LOW    = 100,
  M44_MEDIUM = 200,
  M44_HIGH   = 300,
  M44_FULL   = 400,
  M44_DEBUG  = 500
} verbosity_e;

typedef enum int unsigned {
  M44_NO_ACTION = 'h00,
  M44_DISPLAY   = 'h01,
  M44_LOG       = 'h02,
  M44_COUNT     = 'h04,
  M44_EXIT      = 'h08,
  M44_STOP      = 'h10
} action_e;
typedef int unsigned action_t;

typedef enum {M44_OP_COPY, M44_OP_COMPARE, M44_OP_PRINT, M44_OP_PACK, M44_OP_UNPACK, M44_OP_RECORD} m44_field_op_e;
typedef enum {M44_RADIX_HEX, M44_RADIX_DEC, M44_RADIX_STR, M44_RADIX_BIN} m44_radix_e;

typedef enum {M44_PORT, M44_EXPORT, M44_IMPLEMENTATION} m44_port_kind_e;

typedef enum bit [2:0] {
  M44_PHASE_DORMANT,
  M44_PHASE_SCHEDULED,
  M44_PHASE_EXECUTING,
  M44_PHASE_READY_TO_END,
  M44_PHASE_DONE
} m44_phase_state_e;

typedef enum {M44_PHASE_FUNCTION, M44_PHASE_TASK} m44_phase_kind_e;

typedef enum {M44_READ, M44_WRITE} m44_access_e;
typedef enum {M44_IS_OK, M44_NOT_OK, M44_HAS_X} m44_status_e;
typedef enum {M44_FRONTDOOR, M44_BACKDOOR, M44_DEFAULT_PATH} m44_path_e;
typedef enum {M44_NO_CHECK, M44_CHECK} m44_check_e;

// Register values: wide enough for any register of the model.
localparam int M44_REG_DATA_WIDTH = 64;
typedef logic [M44_REG_DATA_WIDTH-1:0] m44_reg_data_t;
typedef logic [63:0] m44_reg_addr_t;

// The bit stream of packed objects.
localparam int M44_PACK_MAX_BITS = 4096;
typedef logic [M44_PACK_MAX_BITS-1:0] m44_bitstream_t;

typedef string m44_string_q[$];
typedef int unsigned m44_count_by_id_t[string];

const string M44_LIB_VERSION = `MLIB44_VERSION_STRING;

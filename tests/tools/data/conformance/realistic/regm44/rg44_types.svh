// Common types and package state of the register library.
typedef bit [`RG44_DATA_WIDTH-1:0] rg44_data_t;
typedef bit [`RG44_ADDR_WIDTH-1:0] rg44_addr_t;
typedef logic [`RG44_DATA_WIDTH-1:0] rg44_logic_data_t;
typedef enum { RG44_IS_OK, RG44_NOT_OK, RG44_HAS_X } rg44_status_e;
typedef enum { RG44_FRONTDOOR, RG44_BACKDOOR, RG44_PREDICT, RG44_DEFAULT_DOOR } rg44_door_e;
typedef enum bit [1:0] { RG44_READ, RG44_WRITE, RG44_BURST_READ, RG44_BURST_WRITE } rg44_access_e;
typedef enum { RG44_PREDICT_DIRECT, RG44_PREDICT_READ, RG44_PREDICT_WRITE } rg44_predict_e;
typedef enum { RG44_NO_ENDIAN, RG44_LITTLE_ENDIAN, RG44_BIG_ENDIAN } rg44_endian_e;
typedef enum int unsigned {
  RG44_NO_COVERAGE = 'h0000,
  RG44_CVR_REG_BITS = 'h0002,
  RG44_CVR_ADDR_MAP = 'h0004,
  RG44_CVR_FIELD_VALS = 'h0008,
  RG44_CVR_ALL = -1
} rg44_coverage_model_e;

// What a bus transfer of one register access carries, free of any bus protocol.
typedef struct {
  rg44_access_e kind;
  rg44_addr_t addr;
  rg44_data_t data;
  int n_bits;
  bit [`RG44_DATA_WIDTH/8-1:0] byte_en;
  rg44_status_e status;
} rg44_bus_op_s;

typedef class rg44_field;
typedef class rg44_reg;
typedef class rg44_mem;
typedef class rg44_map;
typedef class rg44_block;
typedef class rg44_adapter;
typedef class rg44_predictor;

int rg44_verbosity = 0;
int unsigned rg44_errors;

// Backdoor values live here, by hierarchical path, as a simulator's access routines would keep them.
rg44_logic_data_t rg44_hdl_store [string];

function automatic bit rg44_hdl_deposit(string path, rg44_logic_data_t value);
  if (path == "") return 0;
  rg44_hdl_store[path] = value;
  return 1;
endfunction

function automatic bit rg44_hdl_read(string path, output rg44_logic_data_t value);
  if (!rg44_hdl_store.exists(path)) begin
    value = 'x;
    return 0;
  end
  value = rg44_hdl_store[path];
  return 1;
endfunction

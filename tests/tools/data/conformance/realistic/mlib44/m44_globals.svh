// Package-wide handles and the register sequence base: the top of the tree as a constant, a
// default context object, HDL access through C with a version switch, and report methods
// with every argument defaulted, as components and sequences use them.
const m44_root m44_top = m44_root::get();
m44_field_ctx m44_default_ctx = new();

typedef logic [1023:0] m44_hdl_data_t;

`ifdef M44_NO_DPI
function automatic int m44_hdl_deposit(string path, m44_hdl_data_t value);
  `m44_error("NODPI", {"no backdoor without C: ", path})
  return 0;
endfunction
function automatic int m44_hdl_read(string path, output m44_hdl_data_t value);
  value = 'x;
  return 0;
endfunction
`elsif M44_HDL_VPI_ONLY
import "DPI-C" function int m44_hdl_deposit(input string path, input m44_hdl_data_t value);
function automatic int m44_hdl_read(string path, output m44_hdl_data_t value);
  value = '0;
  return 0;
endfunction
`else
import "DPI-C" context function int m44_hdl_deposit(input string path, input m44_hdl_data_t value);
import "DPI-C" context function int m44_hdl_read(input string path, output m44_hdl_data_t value);
`endif

// A backdoor through HDL paths, for registers configured with one.
class m44_hdl_backdoor extends m44_reg_backdoor;
  const static string type_name = "m44_hdl_backdoor";
  static local int unsigned m_accesses;
  protected string m_path;

  function new(string name = "hdl_bkdr", string path = "");
    super.new(name);
    m_path = path;
  endfunction

  virtual task read(m44_reg rg, output m44_reg_data_t value, output m44_status_e status);
    m44_hdl_data_t raw;
    m_accesses++;
    status = m44_hdl_read(m_path, raw) ? M44_IS_OK : M44_NOT_OK;
    value = raw[M44_REG_DATA_WIDTH-1:0];
  endtask

  virtual task write(m44_reg rg, input m44_reg_data_t value, output m44_status_e status);
    m_accesses++;
    status = m44_hdl_deposit(m_path, m44_hdl_data_t'(value)) ? M44_IS_OK : M44_NOT_OK;
  endtask

  extern protected virtual function string describe();
  static function int unsigned accesses();
    return m_accesses;
  endfunction
endclass

function string m44_hdl_backdoor::describe();
  return {type_name, "(", m_path, ")"};
endfunction

// The base of register sequences: any sequence class may be its base.
class m44_reg_sequence #(type BASE = m44_sequence #(m44_sequence_item)) extends BASE;
  typedef m44_reg_sequence #(BASE) this_type;
  m44_reg_block model;
  `m44_object_param_utils(m44_reg_sequence #(BASE))

  function new(string name = "m44_reg_sequence");
    super.new(name);
  endfunction

  protected virtual task write_reg(m44_reg rg, output m44_status_e status, input m44_reg_data_t value,
                                   input m44_path_e path = M44_DEFAULT_PATH);
    rg.write(status, value, path, null, this);
  endtask

  protected virtual task read_reg(m44_reg rg, output m44_status_e status, output m44_reg_data_t value,
                                  input m44_path_e path = M44_DEFAULT_PATH);
    rg.read(status, value, path, null, this);
  endtask

  virtual task body();
    m44_reg regs [$];
    m44_status_e status;
    if (model == null) begin
      `m44_error("NOMODEL", "register sequence without a model")
      return;
    end
    model.get_registers(regs);
    foreach (regs[i]) begin
      m44_reg_data_t v;
      read_reg(regs[i], status, v);
      if (status == M44_IS_OK && v !== regs[i].get_reset())
        m44_report_info("RESET", $sformatf("%s reads 'h%0h", regs[i].get_name(), v), M44_HIGH);
    end
  endtask
endclass

// Report methods of objects with every argument defaulted but the first two.
function automatic void m44_report_warning_at(string id, string message, int verbosity = M44_NONE,
                                              string filename = "", int line = 0, string context_name = "",
                                              bit report_enabled_checked = 0);
  if (report_enabled_checked || m44_report_enabled(verbosity, M44_WARNING, id))
    m44_report(M44_WARNING, id, context_name == "" ? message : {context_name, ": ", message}, verbosity, filename, line);
endfunction

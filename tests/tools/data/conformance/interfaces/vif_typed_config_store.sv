// A configuration store parameterised by virtual interface types, with and without a modport, holding interface instances under string paths.
interface ze_vcfg_if (input logic clk);
  logic [7:0] d;
  modport mon (input d, clk);
endinterface
package ze_vcfg_pkg;
  class cfg_db #(type T = int);
    static local T m_store [string];
    static function void set(string path, T value); m_store[path] = value; endfunction
    static function bit get(string path, output T value);
      if (!m_store.exists(path)) return 0;
      value = m_store[path];
      return 1;
    endfunction
  endclass
endpackage
module ze_vcfg_top;
  import ze_vcfg_pkg::*;
  logic clk = 0;
  ze_vcfg_if bus (clk);
  virtual ze_vcfg_if vif;
  virtual ze_vcfg_if.mon mvif;
  initial begin
    cfg_db #(virtual ze_vcfg_if)::set("top.agent", bus);
    cfg_db #(virtual ze_vcfg_if.mon)::set("top.mon", bus);
    if (!cfg_db #(virtual ze_vcfg_if)::get("top.agent", vif)) $fatal(1, "no vif");
    void'(cfg_db #(virtual ze_vcfg_if.mon)::get("top.mon", mvif));
    cfg_db #(int)::set("count", 3);
  end
endmodule

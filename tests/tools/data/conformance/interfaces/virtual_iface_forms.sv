// Virtual interfaces: of a parameterised interface, of a modport, arrays of them, in classes,
// assigned from instances and compared with null, and their members driven through them.
interface if_vi_port #(parameter int W = 4) (); logic [W-1:0] d; modport rd (input d); endinterface
class if_vi_driver;
  virtual if_vi_port #(8) vif;
  virtual if_vi_port.rd rvif;
  function new(virtual if_vi_port #(8) v); vif = v; endfunction
  task drive(logic [7:0] x); if (vif != null) vif.d = x; endtask
endclass
module if_vif_forms_top;
  if_vi_port #(8) p8 ();
  if_vi_port p4 ();
  virtual if_vi_port #(8) handles [2];
  virtual interface if_vi_port.rd reader;
  if_vi_driver drv;
  initial begin
    handles[0] = p8;
    reader = p4;
    drv = new(handles[0]);
    drv.drive(8'h5a);
    if (reader.d == 0 && handles[1] == null) $display("ok");
  end
endmodule

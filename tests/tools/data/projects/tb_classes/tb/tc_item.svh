// Included by the package only.
class tc_item extends tc_base_item;
  rand bit [7:0]  addr;
  rand bit [15:0] data;
  rand bit        write;
  constraint c_addr { addr inside {[0:31]}; }
  constraint c_mix  { write dist {1 := 3, 0 := 1}; }
  function new(string name = "tc_item");
    super.new(name);
  endfunction
  virtual function string convert2string();
    return $sformatf("%s %s a=%0h d=%0h", get_name(), write ? "W" : "R", addr, data);
  endfunction
endclass

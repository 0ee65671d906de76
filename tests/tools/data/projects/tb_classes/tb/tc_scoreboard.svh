class tc_scoreboard;
  bit [15:0] model [bit [7:0]];
  int errors;
  function void observe(tc_item it, bit [15:0] rdata);
    if (it.write) model[it.addr] = it.data;
    else if (model.exists(it.addr) && model[it.addr] !== rdata) begin
      errors++;
      $error("read %0h: got %0h, want %0h", it.addr, rdata, model[it.addr]);
    end
  endfunction
endclass

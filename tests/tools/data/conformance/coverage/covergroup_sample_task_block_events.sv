// Covergroups sampled at the start and end of a task and function by block events, and one
// sampled by an explicit sample call with arguments naming the task's values.
module r44_cb_top;
  int unsigned last_len;
  task automatic send(int unsigned len);
    last_len = len;
    #1;
  endtask
  function automatic int unsigned crc(int unsigned v);
    return v ^ 32'hffff;
  endfunction
  covergroup cg_send @@(begin send or end crc);
    coverpoint last_len { bins short_ = {[0:15]}; bins long_ = {[16:$]}; }
  endgroup
  covergroup cg_args with function sample(int unsigned len, bit ok);
    coverpoint len { bins l[4] = {[0:63]}; }
    coverpoint ok;
    cross len, ok;
  endgroup
  cg_send c1 = new();
  cg_args c2 = new();
  initial begin
    send(3);
    void'(crc(last_len));
    c2.sample(last_len, 1'b1);
  end
endmodule

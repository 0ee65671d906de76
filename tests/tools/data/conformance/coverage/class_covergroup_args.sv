// Covergroups embedded in a class with arguments and a sampling event, a sample function with arguments and a typed coverpoint.
module cv_class_cg;
  class mon_c;
    int x;
    covergroup by_event (int lim) @(x);
      coverpoint x { bins b[] = {[0:lim]}; }
    endgroup
    covergroup by_call with function sample(bit [3:0] v, bit en);
      cv: coverpoint v iff (en);
      bit [7:0] wide: coverpoint v + 1;
      both: coverpoint {v, en};
    endgroup
    function new();
      by_event = new(3);
      by_call = new;
    endfunction
  endclass
  mon_c m;
  initial begin
    m = new;
    m.by_call.sample(4'h2, 1'b1);
    $display(m.by_call.cv.get_inst_coverage());
  end
endmodule

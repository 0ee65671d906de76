// Shallow copies with 'new h': properties copied, handles shared, and a deep copy written by
// hand that copies the object behind the handle too.
module c46_copies;
  class payload;
    byte data[$];
  endclass

  class frame;
    int seq;
    payload body = new();
    function frame deep();
      deep = new this;
      deep.body = new body;
    endfunction
  endclass

  frame a = new(), b, c;
  initial begin
    a.seq = 1;
    a.body.data.push_back(8'h11);
    b = new a;
    c = a.deep();
    b.seq = 2;
    a.body.data.push_back(8'h22);
    $display("%0d %0d %0d %0d", a.seq, b.seq, b.body.data.size(), c.body.data.size());
  end
endmodule

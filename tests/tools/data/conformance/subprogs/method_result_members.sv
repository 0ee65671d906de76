// A member of the object a function call returns, written as an assignment target,
// directly and after another call.
module mrm_top;
  class mrm_node;
    int val;
    mrm_node next;
    function mrm_node at(int n);
      return n == 0 ? this : next.at(n - 1);
    endfunction
  endclass
  function automatic mrm_node make();
    mrm_node n = new;
    n.next = new;
    return n;
  endfunction
  mrm_node head;
  initial begin
    head = make();
    head.at(0).val = 3;
    head.at(1).val = 4;
    head.at(0).at(1).val = 5;
    $display("%0d %0d", head.val, head.next.val);
  end
endmodule

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package soc_pkg is

  -- Address space layout --
  constant base_io_c      : std_ulogic_vector(31 downto 0) := x"ffffe000";
  constant gpio_base_c    : std_ulogic_vector(31 downto 0) := x"fffffc00";
  constant gpio_size_c    : natural := 16*4;
  constant hw_version_c   : std_ulogic_vector(31 downto 0) := x"01090504";
  constant archid_c       : natural := 19;
  constant def_rst_val_c  : std_ulogic := '0';

  -- Bus interface --
  type bus_req_t is record
    addr  : std_ulogic_vector(31 downto 0);
    data  : std_ulogic_vector(31 downto 0);
    ben   : std_ulogic_vector(3 downto 0);
    stb   : std_ulogic;
    rw    : std_ulogic;
    priv  : std_ulogic;
  end record;

  type bus_rsp_t is record
    data  : std_ulogic_vector(31 downto 0);
    ack   : std_ulogic;
    err   : std_ulogic;
  end record;

  constant bus_req_terminate_c : bus_req_t := (
    addr => (others => '0'), data => (others => '0'), ben => (others => '0'),
    stb  => '0', rw => '0', priv => '0');

  constant bus_rsp_terminate_c : bus_rsp_t := (data => (others => '0'), others => '0');

  type bus_rsp_array_t is array (natural range <>) of bus_rsp_t;

  -- Helper functions --
  function index_size_f(input : natural) return natural;
  function cond_sel_natural_f(cond : boolean; val_t : natural; val_f : natural) return natural;
  function cond_sel_suv_f(cond : boolean; val_t : std_ulogic_vector; val_f : std_ulogic_vector) return std_ulogic_vector;
  function cond_sel_stdulogic_f(cond : boolean; val_t : std_ulogic; val_f : std_ulogic) return std_ulogic;
  function bool_to_ulogic_f(cond : boolean) return std_ulogic;
  function or_reduce_f(a : std_ulogic_vector) return std_ulogic;
  function bit_rev_f(input : std_ulogic_vector) return std_ulogic_vector;
  function is_power_of_two_f(input : natural) return boolean;

end soc_pkg;

package body soc_pkg is

  function index_size_f(input : natural) return natural is
  begin
    for i in 0 to natural'high loop
      if (2**i >= input) then
        return i;
      end if;
    end loop;
    return 0;
  end function index_size_f;

  function cond_sel_natural_f(cond : boolean; val_t : natural; val_f : natural) return natural is
  begin
    if cond then
      return val_t;
    else
      return val_f;
    end if;
  end function cond_sel_natural_f;

  function cond_sel_suv_f(cond : boolean; val_t : std_ulogic_vector; val_f : std_ulogic_vector) return std_ulogic_vector is
  begin
    if cond then
      return val_t;
    else
      return val_f;
    end if;
  end function cond_sel_suv_f;

  function cond_sel_stdulogic_f(cond : boolean; val_t : std_ulogic; val_f : std_ulogic) return std_ulogic is
  begin
    if cond then
      return val_t;
    else
      return val_f;
    end if;
  end function cond_sel_stdulogic_f;

  function bool_to_ulogic_f(cond : boolean) return std_ulogic is
  begin
    if (cond = true) then
      return '1';
    else
      return '0';
    end if;
  end function bool_to_ulogic_f;

  function or_reduce_f(a : std_ulogic_vector) return std_ulogic is
    variable tmp_v : std_ulogic;
  begin
    tmp_v := '0';
    for i in a'range loop
      tmp_v := tmp_v or a(i);
    end loop;
    return tmp_v;
  end function or_reduce_f;

  function bit_rev_f(input : std_ulogic_vector) return std_ulogic_vector is
    variable output_v : std_ulogic_vector(input'range);
  begin
    for i in 0 to input'length-1 loop
      output_v(input'length-i-1) := input(i);
    end loop;
    return output_v;
  end function bit_rev_f;

  function is_power_of_two_f(input : natural) return boolean is
  begin
    if (input = 1) then
      return true;
    elsif ((input / 2) /= 0) and ((input mod 2) = 0) then
      return is_power_of_two_f(input / 2);
    else
      return false;
    end if;
  end function is_power_of_two_f;

end soc_pkg;

-- VHDL-2019 constructs: mode views, interface classifications, protected type generics and
-- instances, private variables, sequential blocks, conditional returns, return identifiers.
library ieee;
use ieee.std_logic_1164.all;

package views is
  type bus_t is record
    req : std_logic;
    ack : std_logic;
    data : std_logic_vector(7 downto 0);
  end record;
  view master of bus_t is
    req, data : out;
    ack : in;
  end view master;
  alias slave is master'converse;
  type counter_t is protected
    generic (step : natural := 1);
    procedure bump;
    private variable total : natural;
  end protected counter_t;
  type counter2_t is new counter_t generic map (step => 2);
  function pick generic (type t is private; type u is (<>); type r is range <>; type f is range <> . <>)
    parameter (x : t) return t;
  function sized (n : natural) return r of std_logic_vector;
end package views;

package body views is
  type counter_t is protected body
    procedure bump is
    begin
      total := total + step;
    end procedure;
  end protected body counter_t;
  function pick generic (type t is private; type u is (<>); type r is range <>; type f is range <> . <>)
    parameter (x : t) return t is
  begin
    return x;
  end function pick;
  function sized (n : natural) return r of std_logic_vector is
  begin
    block
      variable v : natural := n;
    begin
      return r'(others => '0') when v = 0;
    end block;
    return (others => '1') when n > 1 else (others => '0');
  end function sized;
end package body views;

library ieee;
use ieee.std_logic_1164.all;
use work.views.all;

entity unit_with_view is
  port (m : view master; s : view (slave) of bus_t);
end entity;

architecture rtl of unit_with_view is
begin
end architecture;

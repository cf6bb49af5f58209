#include "Bindings.h"

#include <automation/Error.h>

#include <pybind11/eval.h>

#include <CsvReport.h>
#include <DesignError.h>

namespace pyterracore {

namespace {

// Defined in Python so that it is an ordinary exception class with its
// three values as attributes.
constexpr const char *ErrorDefinition = R"py(
class Error(Exception):
    """An error of the run time: an HRESULT (number, the signed 32-bit value
    that C++ gives as Number()), the name of the raising class (source) and
    the Japanese text of the error (description). The numbers are in
    terracore.errors."""

    def __init__(self, number, source, description):
        super().__init__(number, source, description)
        self.number = number
        self.source = source
        self.description = description

    def __str__(self):
        code = f"0x{self.number & 0xFFFFFFFF:08X}"
        return f"{self.source}: {self.description} ({code})" if self.source else f"{self.description} ({code})"
)py";

PyObject *&ErrorClass()
{
    static PyObject *error = nullptr;
    return error;
}

void RaiseInPython(const automation::Error &e)
{
    const py::object raised = py::handle(ErrorClass())(e.Number(), e.Source(), e.Description());
    PyErr_SetObject(ErrorClass(), raised.ptr());
}

} // namespace

void BindErrors(py::module_ &m, py::module_ &host)
{
    py::dict scope;
    scope["__name__"] = "terracore";
    py::exec(ErrorDefinition, scope);
    static PyObject *const error = py::object(scope["Error"]).release().ptr();
    m.attr("Error") = py::handle(error);

    py::module_ numbers =
        m.def_submodule("errors", "The HRESULTs of the run time's errors the library raises, as Error.number "
                                  "gives them.");
    namespace e = automation::errors;
    const std::pair<const char *, std::int32_t> known[] = {
        {"InvalidProcedureCall", e::InvalidProcedureCall},
        {"Overflow", e::Overflow},
        {"SubscriptOutOfRange", e::SubscriptOutOfRange},
        {"DivisionByZero", e::DivisionByZero},
        {"TypeMismatch", e::TypeMismatch},
        {"ObjectVariableNotSet", e::ObjectVariableNotSet},
        {"InvalidUseOfNull", e::InvalidUseOfNull},
        {"CannotCreateObject", e::CannotCreateObject},
    };
    for (const auto &[name, number] : known)
        numbers.attr(name) = number;

    // The host's own errors, each an exception class of terracore.greenhost.
    static PyObject *const designError =
        PyErr_NewExceptionWithDoc("terracore.greenhost.DesignError", docs::DesignError, nullptr, nullptr);
    host.attr("DesignError") = py::handle(designError);
    static PyObject *const reportError =
        PyErr_NewExceptionWithDoc("terracore.greenhost.ReportError", docs::ReportError, nullptr, nullptr);
    host.attr("ReportError") = py::handle(reportError);

    ErrorClass() = error;
    py::register_exception_translator([](std::exception_ptr thrown) {
        try {
            std::rethrow_exception(thrown);
        } catch (const automation::Error &e) {
            RaiseInPython(e);
        } catch (const host::DesignError &e) {
            PyErr_SetString(designError, e.what());
        } catch (const host::ReportError &e) {
            PyErr_SetString(reportError, e.what());
        }
    });
}

void SetPythonError(std::exception_ptr thrown)
{
    try {
        std::rethrow_exception(thrown);
    } catch (py::error_already_set &e) {
        e.restore();
    } catch (const automation::Error &e) {
        RaiseInPython(e);
    } catch (const std::exception &e) {
        PyErr_SetString(PyExc_RuntimeError, e.what());
    } catch (...) {
        PyErr_SetString(PyExc_RuntimeError, "unknown C++ exception");
    }
}

} // namespace pyterracore
